#include "FairPlayer.h"

#include "Shuffle.h"
#include "Solver.h"

namespace tarlen::solver {

TableView ViewOf(const TEngine& engine) {
    TableView view;
    for (int c = 0; c < kColumns; ++c) {
        SeenColumn& seen = view.columns[static_cast<size_t>(c)];
        for (const TKart& kart : engine.Piles[static_cast<size_t>(kFirstColumn + c)]) {
            const CardPort* card = engine.GetCard(kart.Number);
            if (card == nullptr || card->CardState() == kBackShown)
                ++seen.down;
            else
                seen.up.push_back(CodeOf(kart.Suit, kart.Rank));
        }
    }
    view.stockCards = static_cast<int>(engine.Piles[kStock].size());
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const TKarts& pile = engine.Piles[static_cast<size_t>(slot)];
        if (!pile.empty()) view.suitsOut.push_back(pile.front().Suit);
    }
    return view;
}

FairPlayer::FairPlayer(uint32_t seed, FairSettings settings) : random_(seed), settings_(settings) {}

Position FairPlayer::Sample(const TableView& view) {
    // Two of every face, less those in sight and those put out.
    std::array<int, kFaces> left{};
    left.fill(2);
    for (const SeenColumn& column : view.columns)
        for (Code code : column.up) --left[code];
    for (int suit : view.suitsOut)
        for (int rank = 1; rank <= kSuitLength; ++rank) --left[CodeOf(suit, rank)];
    std::vector<Code> unseen;
    for (int code = 0; code < kFaces; ++code)
        for (int n = 0; n < left[static_cast<size_t>(code)]; ++n)
            unseen.push_back(static_cast<Code>(code));
    for (size_t i = unseen.size(); i > 1; --i)
        std::swap(unseen[i - 1], unseen[DrawBelow(random_, static_cast<uint32_t>(i))]);

    Position position;
    size_t next = 0;
    auto draw = [&] { return next < unseen.size() ? unseen[next++] : Code{0}; };
    for (int c = 0; c < kColumns; ++c) {
        const SeenColumn& seen = view.columns[static_cast<size_t>(c)];
        Column& column = position.columns[static_cast<size_t>(c)];
        column.down = static_cast<uint8_t>(seen.down);
        for (int i = 0; i < seen.down; ++i) column.cards[column.size++] = draw();
        for (Code code : seen.up) column.cards[column.size++] = code;
    }
    position.stockSize = static_cast<uint8_t>(view.stockCards);
    for (int i = 0; i < view.stockCards; ++i) position.stock[static_cast<size_t>(i)] = draw();
    position.suitsOut = static_cast<uint8_t>(view.suitsOut.size());
    return position;
}

std::optional<Move> FairPlayer::Choose(const TableView& view) {
    Position table = Sample(view);
    seen_.insert(Hash(table, true));
    std::vector<Move> moves;
    LegalMoves(table, moves, true);
    // A move back to a table already met would let the game go round in a
    // circle; moves that turn a card always lead somewhere new.
    std::optional<Move> deal;
    std::vector<Move> candidates;
    for (const Move& move : moves) {
        if (move.kind == MoveKind::Deal) {
            deal = move;
            continue;
        }
        const Played played = Make(table, move);
        if (!seen_.contains(Hash(table, true))) candidates.push_back(move);
        Unmake(table, played);
    }
    if (candidates.empty()) return deal;
    if (candidates.size() == 1 && !deal) return candidates.front();

    // Each move is judged by the best table a short search reaches after it
    // on every sample, and among equals by the table it makes at once.
    std::vector<int64_t> outlook(candidates.size(), 0);
    std::vector<int64_t> now(candidates.size(), 0);
    for (int s = 0; s < settings_.samples; ++s) {
        Position sample = s == 0 ? table : Sample(view);
        for (size_t m = 0; m < candidates.size(); ++m) {
            const Played played = Make(sample, candidates[m]);
            outlook[m] += Outlook(sample, settings_.probeNodes);
            now[m] += Evaluate(sample);
            Unmake(sample, played);
        }
    }
    size_t best = 0;
    for (size_t m = 1; m < candidates.size(); ++m)
        if (outlook[m] > outlook[best] || (outlook[m] == outlook[best] && now[m] > now[best]))
            best = m;
    // A row is dealt once no move promises a better table than this one.
    const int64_t here = static_cast<int64_t>(Evaluate(table)) * settings_.samples;
    if (deal && outlook[best] <= here) return deal;
    return candidates[best];
}

FairGame PlayFair(Table& table, FairPlayer& player, int maxMoves) {
    FairGame game;
    TEngine& engine = table.engine;
    while (game.moves < maxMoves) {
        const std::optional<Move> move = player.Choose(ViewOf(engine));
        if (!move || !PlayMove(engine, *move)) break;
        ++game.moves;
        if (engine.CheckGame()) {
            game.won = true;
            break;
        }
    }
    return game;
}

}  // namespace tarlen::solver
