/*
 * Copies a game core's piles into the solver's Position and turns the solver's moves back into
 * calls that the core judges. PlayMove gives CallOf the core's piles as they stand just then, so
 * card indexes and free slots are worked out afresh for each move. LoadSaved fills a core the
 * other way, loading a save and redoing its moves.
 */
#include "GameLink.h"

namespace tarlen::solver {

namespace {

Code CodeOfKart(const TKart& kart) { return CodeOf(kart.Suit, kart.Rank); }

}  // namespace

Position PositionOf(const TGameCore& game) {
    Position position;
    for (int c = 0; c < kColumns; ++c) {
        const TKarts& pile = game.Piles()[static_cast<size_t>(kFirstColumn + c)];
        Column& column = position.columns[static_cast<size_t>(c)];
        for (const TKart& kart : pile) {
            // Counts only the unbroken stretch of face-down cards from the foot: after the first
            // face-up card, size stays ahead of down.
            if (!kart.FaceUp() && column.down == column.size) ++column.down;
            column.cards[column.size++] = CodeOfKart(kart);
        }
    }
    // The solver keeps the stock in the game's order: the top card last.
    for (const TKart& kart : game.Piles()[kStock])
        position.stock[position.stockSize++] = CodeOfKart(kart);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (!game.Piles()[static_cast<size_t>(slot)].empty()) ++position.suitsOut;
    return position;
}

std::optional<TMoveCall> CallOf(const TPiles& piles, const Move& move) {
    if (move.kind == MoveKind::Deal) return TMoveCall{kRowDeal, kStock, kStock, 0};
    const int from = kFirstColumn + move.from;
    if (from > kLastColumn) return std::nullopt;
    // The solver counts cards from the top, the core wants the index of the first one: 3 cards off
    // a pile of 10 start at index 7.
    const int start = static_cast<int>(piles[static_cast<size_t>(from)].size()) - move.count;
    if (move.kind == MoveKind::Run)
        return TMoveCall{kColumnMove, kFirstColumn + move.to, from, start};
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (piles[static_cast<size_t>(slot)].empty())
            return TMoveCall{kSuitRemoval, slot, from, start};
    return std::nullopt;
}

bool PlayMove(TGameCore& game, const Move& move) {
    const std::optional<TMoveCall> call = CallOf(game.Piles(), move);
    return call && game.Move(*call).Done;
}

void LoadSaved(TGameCore& game, const SavedGame& saved) {
    if (game.Load(saved)) game.RedoAll();
}

}  // namespace tarlen::solver
