#include "FairPlayer.h"

#include <algorithm>

#include "FairSearch.h"
#include "FairValue.h"
#include "LearntValue.h"
#include "Shuffle.h"

namespace tarlen::solver {

namespace {

// The table as a player sees it, every face-down and stock card the same
// stand-in, which neither the look-ahead nor the value ever reads.
Position Seen(const TableView& view) {
    Position position;
    for (int c = 0; c < kColumns; ++c) {
        const SeenColumn& seen = view.columns[static_cast<size_t>(c)];
        Column& column = position.columns[static_cast<size_t>(c)];
        column.down = static_cast<uint8_t>(seen.down);
        column.size = static_cast<uint8_t>(seen.down);
        for (Code code : seen.up) column.cards[column.size++] = code;
    }
    position.stockSize = static_cast<uint8_t>(view.stockCards);
    position.suitsOut = static_cast<uint8_t>(view.suitsOut.size());
    return position;
}

// Plays on `position` as the fast policy does: the best line of a short
// look-ahead up to the first card it turns, or a row when no line improves
// the table. It stops after a few lines, fewer once a row is dealt
// (`dealt`: one was dealt already), or when nothing is left to do, and
// gives the chance of a win where the best line it sees from there ends.
double Rollout(Position& position, bool dealt, const FairSettings& settings, int suits,
               const Halt& halt) {
    const Move deal{MoveKind::Deal, 0, 0, 0};
    int afterDeal = 0;
    for (int step = 0; step < settings.rolloutSteps && !position.Won(); ++step) {
        if (dealt && afterDeal == settings.afterDealSteps) break;
        const std::vector<Plan> plans = BestPlans(position, settings.rolloutNodes, 1, {}, halt);
        if (!plans.empty()) {
            for (const Move& move : KnownPart(position, plans.front())) Make(position, move);
            afterDeal += dealt;
        } else if (position.stockSize >= kRowDealCards) {
            Make(position, deal);
            dealt = true;
        } else {
            break;
        }
    }
    // The best line seen from where it stopped, past the cards it would turn
    // (on this table they are known).
    if (!position.Won())
        for (const Plan& plan : BestPlans(position, settings.lastNodes, 1, {}, halt))
            for (const Move& move : plan.moves) Make(position, move);
    return settings.learnt && suits == kFourSuits ? LearntChance(position)
                                                  : WinChance(position, suits);
}

TableView ViewOfPiles(const TPiles& piles) {
    TableView view;
    for (int c = 0; c < kColumns; ++c) {
        SeenColumn& seen = view.columns[static_cast<size_t>(c)];
        for (const TKart& kart : piles[static_cast<size_t>(kFirstColumn + c)]) {
            if (!kart.FaceUp())
                ++seen.down;
            else
                seen.up.push_back(CodeOf(kart.Suit, kart.Rank));
        }
    }
    view.stockCards = static_cast<int>(piles[kStock].size());
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const TKarts& pile = piles[static_cast<size_t>(slot)];
        if (!pile.empty()) view.suitsOut.push_back(pile.front().Suit);
    }
    return view;
}

}  // namespace

TableView ViewOf(const TGameCore& game) {
    TableView view = ViewOfPiles(game.Piles());
    view.suits = game.Suits();
    return view;
}

uint64_t SeenHash(const TableView& view) { return Hash(Seen(view), true); }

SeenTables TablesOfGame(const TGameCore& game) {
    TGameCore back = game;
    SeenTables met{SeenHash(ViewOfPiles(back.Piles()))};
    while (back.Undo().Done) met.insert(SeenHash(ViewOfPiles(back.Piles())));
    return met;
}

FairPlayer::FairPlayer(uint32_t seed, FairSettings settings) : random_(seed), settings_(settings) {}

Position FairPlayer::Sample(const TableView& view) {
    // Every face the game's suits hold, as many times as the two packs give
    // it (two in four suits, four in two, eight in one), less those in sight
    // and those put out.
    std::array<int, kFaces> left{};
    for (int code = 0; code < kFaces; ++code)
        left[static_cast<size_t>(code)] =
            CopiesOfFace(FaceOf(static_cast<Code>(code)).Suit, view.suits);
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

    Position position = Seen(view);
    size_t next = 0;
    auto draw = [&] { return next < unseen.size() ? unseen[next++] : Code{0}; };
    for (Column& column : position.columns)
        for (int i = 0; i < column.down; ++i) column.cards[static_cast<size_t>(i)] = draw();
    for (int i = 0; i < position.stockSize; ++i) position.stock[static_cast<size_t>(i)] = draw();
    return position;
}

size_t FairPlayer::Judge(const TableView& view, const std::vector<std::vector<Move>>& choices) {
    // Each choice is played on tables dealt from the unseen cards, and the
    // game goes on from there as the fast policy plays it, seeing only what
    // that table would show. The same tables serve every choice, so only
    // the choice makes the difference.
    std::vector<std::vector<double>> chances(choices.size());
    for (int s = 0; s < settings_.samples && !halt_.Now(); ++s) {
        const Position world = Sample(view);
        for (size_t c = 0; c < choices.size(); ++c) {
            Position after = world;
            bool dealt = false;
            for (const Move& move : choices[c]) {
                Make(after, move);
                dealt = dealt || move.kind == MoveKind::Deal;
            }
            chances[c].push_back(Rollout(after, dealt, settings_, view.suits, halt_));
        }
    }
    // The mean chance, part of it taken from the worst quarter of the
    // tables, so that a choice that is very bad on some cards pays for it.
    size_t best = 0;
    double bestScore = -1;
    for (size_t c = 0; c < choices.size(); ++c) {
        std::vector<double>& chance = chances[c];
        std::sort(chance.begin(), chance.end());
        const size_t quarter = std::max<size_t>(1, chance.size() / 4);
        double mean = 0;
        double worst = 0;
        for (size_t i = 0; i < chance.size(); ++i) {
            mean += chance[i] / static_cast<double>(chance.size());
            if (i < quarter) worst += chance[i] / static_cast<double>(quarter);
        }
        const double guard = settings_.guardPercent / 100.0;
        const double score = (1 - guard) * mean + guard * worst;
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

std::optional<Move> FairPlayer::Choose(const TableView& view, const SeenTables& met) {
    Position table = Seen(view);
    const uint64_t here = Hash(table, true);
    if (next_ < plan_.size() && plan_[next_].second == here) {
        // The line was planned away from the tables met then; check its
        // next step against those met since.
        Position after = table;
        Make(after, plan_[next_].first);
        if (!met.contains(Hash(after, true))) return plan_[next_++].first;
    }

    plan_.clear();
    next_ = 0;
    std::vector<std::vector<Move>> choices;
    for (const Plan& plan : BestPlans(table, settings_.planNodes, settings_.candidates, met, halt_))
        choices.push_back(KnownPart(table, plan));
    // Dealing a row is judged against playing on.
    if (table.stockSize >= kRowDealCards) choices.push_back({Move{MoveKind::Deal, 0, 0, 0}});
    if (choices.empty()) return std::nullopt;
    const size_t pick = choices.size() > 1 && settings_.samples > 0 ? Judge(view, choices) : 0;
    for (const Move& move : choices[pick]) {
        plan_.emplace_back(move, Hash(table, true));
        Make(table, move);
    }
    return plan_[next_++].first;
}

FairGame PlayFair(TGameCore& game, FairPlayer& player, int maxMoves,
                  const std::function<void(const TGameCore&)>& afterMove) {
    FairGame played;
    SeenTables met = TablesOfGame(game);
    while (played.moves < maxMoves) {
        const TableView view = ViewOf(game);
        met.insert(SeenHash(view));
        const std::optional<Move> move = player.Choose(view, met);
        if (!move || !PlayMove(game, *move)) break;
        ++played.moves;
        if (afterMove) afterMove(game);
        if (game.CheckGame()) {
            played.won = true;
            break;
        }
    }
    played.suitsOut = static_cast<int>(ViewOf(game).suitsOut.size());
    return played;
}

}  // namespace tarlen::solver
