// The game kept over a restart: what a saved game holds and what it leaves
// out, written and read back, and damaged files refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EngineFixture.h"
#include "KeptGame.h"
#include "RandomGame.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

// A numbered game with moves made and two of them undone.
KeptGame PlayedAndUndone(Game& game) {
    game.Deal(4);
    for (int i = 0; i < 3; ++i) game.ClickStock();
    game.engine.UndoMov();
    game.engine.UndoMov();
    return KeptGameOf(game.engine, KeptCount::Played);
}

}  // namespace

TEST(KeptGame, PutsTheGameBackAsItWasLeft) {
    Game left;
    const KeptGame kept = PlayedAndUndone(left);
    const std::vector<uint8_t> bytes = EncodeKeptGame(kept);
    // The file opens as a saved game too.
    ASSERT_TRUE(ReadSavedGame(bytes).has_value());
    EXPECT_EQ(*ReadSavedGame(bytes), kept.Game);

    const std::optional<KeptGame> read = ReadKeptGame(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, kept);
    Game resumed;
    resumed.Deal(77);
    ASSERT_TRUE(resumed.engine.ResumeGame(read->Game, read->Redo, read->DealNumber));
    EXPECT_EQ(resumed.View(), left.View()) << Diff(resumed.View(), left.View());
    EXPECT_EQ(resumed.engine.History(), left.engine.History());
    EXPECT_EQ(resumed.engine.RedoList(), left.engine.RedoList());
    EXPECT_EQ(resumed.engine.UndoCount(), 2);
    EXPECT_EQ(resumed.engine.DealNumber(), 4u);
    EXPECT_EQ(resumed.window.shownDeal, 4u);
    EXPECT_TRUE(resumed.window.IsEnabled(Command::Redo));
    EXPECT_EQ(EncodeKeptGame(KeptGameOf(resumed.engine, KeptCount::Played)), bytes);
    resumed.engine.RedoMov();
    left.engine.RedoMov();
    EXPECT_EQ(resumed.View(), left.View());
}

TEST(KeptGame, ALongGameIsPutBackOnThePilesAndTheTableShownOnce) {
    const KeptGame kept = ToAndFroGame(1000, 10);
    Game left;
    left.Deal(5);
    const auto fronts = [&left] {
        int64_t most = 0;
        for (int n = 1; n <= kCardCount; ++n) most = std::max(most, left.window.Card(n).z);
        return most;
    };
    const int64_t before = fronts();
    ASSERT_TRUE(left.engine.ResumeGame(kept.Game, kept.Redo, kept.DealNumber));
    EXPECT_EQ(left.engine.MoveCount(), 990);
    EXPECT_EQ(left.engine.RedoList(), kept.Redo);
    // The deal is shown, then the table once: no move of the game is shown
    // on its own, nor told to the window.
    EXPECT_LE(fronts() - before, 3 * kCardCount);
    EXPECT_EQ(std::count(left.window.events.begin(), left.window.events.end(), GameEvent::Redone),
              0);
    Game played;
    played.Deal(5);
    played.engine.LoadGame(kept.Game);
    played.engine.RedoAllAtOnce();
    EXPECT_EQ(left.View(), played.View()) << Diff(left.View(), played.View());
}

TEST(KeptGame, DamagedFilesAreRefused) {
    Game game;
    const KeptGame kept = PlayedAndUndone(game);
    const std::vector<uint8_t> good = EncodeKeptGame(kept);
    const size_t tail = good.size() - kKeptGameTag.size() - 9 - 5 * kept.Redo.size();
    const struct {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"a saved game alone", [&](auto& b) { b.resize(tail); }},
        {"a wrong tag", [&](auto& b) { b[tail] = 't'; }},
        {"a deal number out of range", [&](auto& b) { b[tail + 19] = 0xFF; }},
        {"the number of another deal", [&](auto& b) { b[tail + 16] = 5; }},
        {"a negative undo count", [&](auto& b) { b[156 + 3] = 0x80; }},
        {"an unknown count", [&](auto& b) { b[tail + 20] = 4; }},
        {"more moves waiting than written", [&](auto& b) { ++b[tail + 21]; }},
        {"bytes after the moves waiting", [&](auto& b) { b.push_back(0); }},
        {"a move waiting that does not fit", [&](auto& b) { b[b.size() - 4] = 7; }},
        {"a damaged saved game", [&](auto& b) { b[0] = 'X'; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(ReadKeptGame(bytes).has_value());
    }
}
