// The game core on its own: what one move says it changed, and the engine's
// gates around it (the lift the rules allow, the card saver of a new engine).

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "GameCore.h"
#include "MoveRules.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

// The core of a table drawn in the tests' notation.
TGameCore CoreOf(const std::vector<std::string>& columns, int stock = 0,
                 const std::string& slots = "") {
    Game game;
    game.Prepare(columns, stock, slots);
    return game.engine.Core();
}

int Number(const TGameCore& core, int pile, int index) {
    return core.Piles()[static_cast<size_t>(pile)][static_cast<size_t>(index)].Number;
}

}  // namespace

TEST(GameCore, EachMoveSaysWhatItChanged) {
    TGameCore core =
        CoreOf({"[5D] 9H 8H", "TC", "[4C] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS"}, 10);
    const int five = Number(core, 1, 0);
    const int four = Number(core, 3, 0);

    // A run onto a column, which turns the card it uncovers.
    TChange change = core.Move({kColumnMove, 2, 1, 1, MoveMode::Play});
    ASSERT_TRUE(change.Done);
    EXPECT_EQ(change.Count, 2);
    EXPECT_EQ(change.Start, 1);  // TC 9H 8H
    EXPECT_EQ(change.Turned, five);
    EXPECT_EQ(change.TurnedTo, kFaceShown);
    EXPECT_EQ(change.SuitMoved, 0);
    EXPECT_EQ(core.History().back(), (TMoveItem{1, 1, 2, 2, kBackShown}));

    // Its undo brings the run back and turns the card face down again.
    change = core.Undo();
    ASSERT_TRUE(change.Done);
    EXPECT_EQ(change.Call.ToPile, 1);
    EXPECT_EQ(change.Call.FromPile, 2);
    EXPECT_EQ(change.Start, 1);
    EXPECT_EQ(change.Turned, five);
    EXPECT_EQ(change.TurnedTo, kBackShown);
    EXPECT_EQ(core.UndoCount(), 1);
    EXPECT_EQ(core.RedoList().size(), 1u);
    ASSERT_TRUE(core.Redo().Done);
    EXPECT_TRUE(core.RedoList().empty());

    // A complete suit out, then a row.
    change = core.Move({kSuitRemoval, kFirstSlot, 3, 1, MoveMode::Play});
    ASSERT_TRUE(change.Done);
    EXPECT_EQ(change.SuitMoved, 1);
    EXPECT_EQ(change.Count, 13);
    EXPECT_EQ(change.Turned, four);
    EXPECT_EQ(core.SuitRun(), 1);
    change = core.Move({kRowDeal, kStock, kStock, 0, MoveMode::Play});
    ASSERT_TRUE(change.Done);
    EXPECT_EQ(change.Count, kRowDealCards);
    EXPECT_TRUE(core.Piles()[kStock].empty());
    EXPECT_EQ(core.MoveCount(), 3);

    // What does not fit changes nothing.
    const TPiles piles = core.Piles();
    const std::vector<TMoveItem> history = core.History();
    for (const TMoveCall& call : {TMoveCall{kRowDeal, kStock, kStock, 0, MoveMode::Play},
                                  TMoveCall{kColumnMove, 2, 1, -1, MoveMode::Play},
                                  TMoveCall{kSuitRemoval, kFirstSlot, 2, 0, MoveMode::Play},
                                  TMoveCall{kColumnMove, 40, 1, 0, MoveMode::Play}}) {
        EXPECT_FALSE(core.Move(call).Done);
        EXPECT_EQ(core.Piles(), piles);
        EXPECT_EQ(core.History(), history);
    }
}

TEST(GameCore, ARunIsLiftedOnlyFromAFaceUpCardUp) {
    const TGameCore core = CoreOf({"[5D] [9H] 8S 7S", "", "9C"}, 10, "S");
    struct Case {
        int pile, index;
        bool lifts;
    };
    const Case cases[] = {{1, 0, false},      {1, 1, false},           {1, 2, true},  {1, 3, true},
                          {1, 4, false},      {1, -1, false},          {2, 0, false}, {3, 0, true},
                          {kStock, 9, false}, {kFirstSlot, 12, false}, {19, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pile << ":" << c.index);
        EXPECT_EQ(core.MayLift(c.pile, c.index), c.lifts);
        if (!c.lifts) {
            EXPECT_TRUE(core.TargetPiles(c.pile, c.index).empty());
        }
    }
}

TEST(Drag, TheMouseLiftsOnlyWhatTheRulesLetWhateverTheCardSays) {
    Game game;
    game.Prepare({"[5D] [9H] 8S", "TC", "", "2C"}, 10);
    const TableView before = game.View();
    // A face-down card handed to the engine as if the mouse had taken it.
    RecordedCard& hidden = game.At(1, 1);
    game.engine.MCard1BeginMove(hidden.Tag(), hidden.x, hidden.y);
    EXPECT_FALSE(game.window.dragShown);
    EXPECT_EQ(game.engine.Drag().Count, 0);
    EXPECT_EQ(game.View(), before);
    // The press still holds the table: keys wait for the release.
    EXPECT_TRUE(game.engine.CursorKeyPress(CursorKey::Take));
    EXPECT_FALSE(game.engine.Cursor().Lifted);
    const TPoint ten = game.engine.SlotPos(2);
    game.engine.MCard1InMove(ten.x, ten.y);
    game.engine.MCard1EndMove(ten.x, ten.y);
    EXPECT_EQ(game.View(), before) << Diff(game.View(), before);
    EXPECT_EQ(game.engine.MoveCount(), 0);
    EXPECT_EQ(game.window.dragX, 0);                            // the picture never moved
    EXPECT_FALSE(game.engine.CursorKeyPress(CursorKey::Back));  // released: nothing held
}

TEST(CardSaver, ANewEngineHasNoneRunning) {
    HeadlessWindow window;
    TEngine engine(window);
    EXPECT_FALSE(engine.SaverRunning());
    engine.DealNumbered(3);  // a command runs at once
    EXPECT_EQ(engine.Piles()[kStock].size(), 50u);
    engine.StartSaver();
    EXPECT_TRUE(engine.StopSaver());
    EXPECT_FALSE(engine.StopSaver());
}
