// The fair player sees what a player sees, and plays whole games the engine
// accepts move by move.

#include <gtest/gtest.h>

#include <type_traits>

#include "EngineLink.h"
#include "FairPlayer.h"

namespace tarlen::solver {
namespace {

bool SameView(const TableView& a, const TableView& b) {
    for (int c = 0; c < kColumns; ++c)
        if (a.columns[c].down != b.columns[c].down || a.columns[c].up != b.columns[c].up)
            return false;
    return a.stockCards == b.stockCards && a.suitsOut == b.suitsOut;
}

TEST(FairPlayerTest, TheViewHoldsNoFaceDownOrStockCard) {
    // A face-down count is a number, and the stock only a count, by type.
    static_assert(std::is_same_v<decltype(SeenColumn::down), int>);
    static_assert(std::is_same_v<decltype(TableView::stockCards), int>);

    Table table;
    DealNumbered(table, 3);
    const TableView before = ViewOf(table.engine);
    // Exchange two face-down cards and shuffle the stock: nothing seen changes.
    std::swap(table.engine.Piles[1][0], table.engine.Piles[2][1]);
    std::swap(table.engine.Piles[kStock][0], table.engine.Piles[kStock][49]);
    const TableView after = ViewOf(table.engine);
    EXPECT_TRUE(SameView(before, after));
    EXPECT_EQ(after.columns[0].down, 5);
    EXPECT_EQ(after.columns[0].up.size(), 1u);
    EXPECT_EQ(after.stockCards, 50);

    FairPlayer first(11);
    FairPlayer second(11);
    EXPECT_EQ(first.Choose(before), second.Choose(after));
}

TEST(FairPlayerTest, PlaysAWholeGameThatTheEngineAcceptsMoveByMove) {
    Table table;
    DealNumbered(table, 2);
    FairPlayer player(2, {2, 50});
    const FairGame game = PlayFair(table, player);
    EXPECT_GT(game.moves, 10);
    EXPECT_EQ(table.engine.History.size(), static_cast<size_t>(game.moves));
    EXPECT_EQ(game.won, table.engine.CheckGame());
    // The game ended for a reason: won, too long, or no move that leads
    // anywhere new.
    if (!game.won && game.moves < kMaxFairMoves) {
        EXPECT_FALSE(player.Choose(ViewOf(table.engine)).has_value());
    }
}

}  // namespace
}  // namespace tarlen::solver
