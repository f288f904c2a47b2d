// Counters, the won game and its score.

#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

const char* const kHeartsToTwo = "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H";

// Seven suits ready in columns 1..7, the eighth split over columns 8 and 9.
void PrepareAlmostWon(Game& game) {
    game.Prepare({WholeSuit('S'), WholeSuit('C'), WholeSuit('D'), WholeSuit('H'), WholeSuit('S'),
                  WholeSuit('C'), WholeSuit('D'), kHeartsToTwo, "AH"});
}

void RemoveSuit(Game& game, int column) {
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (game.engine.Piles()[static_cast<size_t>(slot)].empty()) {
            ASSERT_TRUE(game.Play(column, 0, slot));
            return;
        }
}

}  // namespace

TEST(Score, ThirtyTwoBitArithmeticWithTheBonusForEightRemovalsInARow) {
    struct Case {
        int32_t moves, undos;
        uint8_t suitRun;
        int32_t score;
    };
    const Case cases[] = {
        {150, 3, 8, 3835},
        {150, 3, 7, 2835},
        {150, 3, 9, 3835},
        {3000, 1, 0, -5},
        {0, std::numeric_limits<int32_t>::max(), 0, -2147480643},  // wraps, as 32 bits do
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(GameScore(c.moves, c.undos, c.suitRun), c.score);
    }
    // A game scores its own counters.
    Game game;
    game.Deal(4);
    game.ClickStock();
    game.ClickStock();
    game.engine.UndoMov();
    EXPECT_EQ(game.engine.Score(), GameScore(1, 1, 0));
}

TEST(Score, TheUndoCounterStopsAtItsLargestAndTheGameReadsBack) {
    Game game;
    game.Deal(4);
    game.ClickStock();
    SavedGame saved = SavedGameOf(game.engine);
    saved.UndoCount = std::numeric_limits<int32_t>::max();
    ASSERT_TRUE(game.engine.LoadGame(saved));
    game.engine.RedoAllAtOnce();
    game.engine.UndoMov();
    EXPECT_EQ(game.engine.UndoCount(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(ReadSavedGame(EncodeSavedGame(SavedGameOf(game.engine))).has_value());
}

TEST(Score, StatusBarShowsTheCounters) {
    Game game;
    game.Deal(4);
    for (int i = 0; i < 5; ++i) game.ClickStock();
    game.engine.UndoMov();
    game.engine.UndoMov();
    EXPECT_EQ(game.window.shownMoves, 3);
    EXPECT_EQ(game.window.shownUndos, 2);
}

TEST(EndOfGame, WinningShowsTheSaverThenTheChampionsWithTheScore) {
    struct Case {
        const char* name;
        bool joinFirst;  // the column move before all eight removals
        int32_t score;
    };
    const Case cases[] = {{"eight removals in a row", true, 3000 - 9 + 1000},
                          {"a column move between removals", false, 3000 - 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        PrepareAlmostWon(game);
        auto joinHearts = [&] { ASSERT_TRUE(game.PlayTop(9, 1, 8)); };
        if (c.joinFirst) joinHearts();
        for (int column = 1; column <= 7; ++column) RemoveSuit(game, column);
        if (!c.joinFirst) joinHearts();
        EXPECT_FALSE(game.engine.CheckGame());  // seven suits out, one column left
        EXPECT_TRUE(game.window.calls.empty());
        RemoveSuit(game, 8);

        EXPECT_TRUE(game.engine.CheckGame());
        EXPECT_EQ(game.window.calls,
                  (std::vector<std::string>{"ProcessEvents", "ShowWin",
                                            "ShowChampions " + std::to_string(c.score)}));
        EXPECT_TRUE(game.engine.NoGame());
        EXPECT_TRUE(game.window.IsEnabled(Command::Undo));
    }
}

TEST(EndOfGame, TheWinningMoveCanBeUndoneAndTheNextDealAsksNothing) {
    Game game;
    PrepareAlmostWon(game);
    ASSERT_TRUE(game.PlayTop(9, 1, 8));
    for (int column = 1; column <= 8; ++column) RemoveSuit(game, column);
    ASSERT_TRUE(game.engine.NoGame());
    game.engine.UndoMov();
    EXPECT_EQ(game.engine.Piles()[8].size(), 13u);
    EXPECT_TRUE(game.engine.NoGame());
    game.engine.RedoMov();  // the redo wins again
    EXPECT_EQ(game.window.championsResult, 3000 - 9 - 5 + 1000);

    game.window.calls.clear();
    game.engine.SetRules(4 | 1024);
    game.engine.DealNumbered(1);
    EXPECT_TRUE(game.window.calls.empty());
    EXPECT_EQ(game.engine.Piles()[kStock].size(), 50u);
}
