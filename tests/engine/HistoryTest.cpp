// Undo, redo, the keys, and records that must never be carried out.

#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "RandomGame.h"
#include "SaveGame.h"

using namespace tarlen;
using namespace tarlen::test;

TEST(History, UndoUndoRedoRedoRestoresTheTable) {
    Game game;
    game.Prepare({"[5D] 8S", "9H", "[2C] 7D", "2C", "3C", "3C", "4C", "4C", "5C", "5C"}, 20);
    ASSERT_TRUE(game.PlayTop(1, 1, 2));
    ASSERT_TRUE(game.PlayTop(3, 1, 2));
    const TableView played = game.View();
    const std::vector<TMoveItem> history = game.engine.History();

    game.engine.UndoMov();
    game.engine.UndoMov();
    EXPECT_EQ(game.Show(1), "[5D] 8S");
    EXPECT_EQ(game.Show(3), "[2C] 7D");
    EXPECT_EQ(game.engine.MoveCount(), 0);
    EXPECT_FALSE(game.window.IsEnabled(Command::Undo));
    game.engine.RedoMov();
    game.engine.RedoMov();
    EXPECT_EQ(game.View(), played);
    EXPECT_EQ(game.engine.History(), history);
    EXPECT_EQ(game.engine.MoveCount(), 2);
    EXPECT_EQ(game.engine.UndoCount(), 2);
    EXPECT_FALSE(game.window.IsEnabled(Command::Redo));

    game.engine.RedoMov();  // nothing left to redo
    EXPECT_EQ(game.engine.MoveCount(), 2);
}

TEST(History, KeysUndoAndRedoOncePerPress) {
    struct Case {
        char32_t key;
        bool saverRunning;
        int moveCount, redoCount;
    };
    // Before each key: two moves made, one undone.
    const Case cases[] = {
        {U'u', false, 0, 2}, {U'U', false, 0, 2}, {U'r', false, 2, 0},
        {U'R', false, 2, 0}, {U'x', false, 1, 1}, {U'u', true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Game game;
        game.Deal(8);
        game.ClickStock();
        game.ClickStock();
        game.engine.UndoMov();
        if (c.saverRunning) game.engine.StartSaver();
        game.engine.FormKeyPress(c.key);
        EXPECT_EQ(game.engine.MoveCount(), c.moveCount);
        EXPECT_EQ(game.engine.RedoList().size(), static_cast<size_t>(c.redoCount));
        EXPECT_FALSE(game.engine.SaverRunning());
    }
}

TEST(History, KeysAndCommandsRespectTheirState) {
    Game game;
    game.Deal(8);
    game.engine.FormKeyPress(U'u');  // nothing to undo
    game.engine.UndoMov();
    EXPECT_EQ(game.engine.UndoCount(), 0);
    game.ClickStock();
    game.engine.StartSaver();  // the card saver holds it
    game.engine.FormKeyPress(U'u');
    EXPECT_EQ(game.engine.MoveCount(), 1);
    game.engine.StartSaver();
    game.engine.UndoMov();  // only stops the saver
    EXPECT_FALSE(game.engine.SaverRunning());
    EXPECT_EQ(game.engine.MoveCount(), 1);
    game.engine.StartSaver();
    game.engine.RedoMov();
    EXPECT_FALSE(game.engine.SaverRunning());
}

TEST(History, CanCarryOutRefusesWhatTheTableCannotTake) {
    struct Case {
        const char* name;
        TMoveItem move;
        bool fits;
    };
    // Column 1 "[5D] 9H 8S 7S", 2 "9C", 3 empty, 4 "[KH] 6H", 5 the spades,
    // slot 11 full, stock 10.
    const Case cases[] = {
        {"a run onto a Nine", {1, 1, 2, 2, 0}, true},
        {"a run onto an empty column", {1, 1, 3, 2, 1}, true},
        {"a complete suit to an empty slot", {2, 5, 12, 13, 0}, true},
        {"a row deal", {3, 0, 0, 10, 0}, true},
        {"a mixed run", {1, 1, 3, 3, 0}, false},
        {"face-down cards", {1, 4, 3, 2, 0}, false},
        {"onto a card not one higher", {1, 4, 2, 1, 0}, false},
        {"more cards than the column holds", {1, 2, 3, 2, 0}, false},
        {"no cards", {1, 2, 3, 0, 0}, false},
        {"onto its own column", {1, 1, 1, 1, 0}, false},
        {"pile 19", {1, 1, 19, 1, 0}, false},
        {"pile 255", {1, 255, 3, 1, 0}, false},
        {"a column move to a slot", {1, 5, 12, 13, 0}, false},
        {"a suit removal to a column", {2, 5, 3, 13, 0}, false},
        {"a suit removal to a filled slot", {2, 5, 11, 13, 0}, false},
        {"a suit removal of twelve cards", {2, 5, 12, 12, 0}, false},
        {"a suit removal from the stock", {2, 0, 12, 10, 0}, false},
        {"a row deal naming a column", {3, 1, 0, 10, 0}, false},
        {"move type 0", {0, 1, 2, 1, 0}, false},
        {"move type 4", {4, 1, 2, 1, 0}, false},
    };
    Game game;
    game.Prepare({"[5D] 9H 8S 7S", "9C", "", "[KH] 6H", "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS"},
                 10, "D");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.engine.CanCarryOut(c.move), c.fits);
    }

    // A row deal needs ten cards in the stock.
    game.Prepare({"9C"}, 0);
    EXPECT_FALSE(game.engine.CanCarryOut({3, 0, 0, 0, 0}));
}

TEST(History, ARecordThatDoesNotFitIsNeverCarriedOut) {
    Game game;
    game.Deal(4);
    SavedGame saved = SavedGameOf(game.engine);
    // Face-down cards, a pile past the last, no such move, onto its own column.
    for (const TMoveItem& bad : {TMoveItem{1, 1, 3, 3, 0}, TMoveItem{1, 1, 19, 1, 0},
                                 TMoveItem{9, 1, 3, 1, 0}, TMoveItem{1, 1, 1, 1, 0}}) {
        saved.Moves = {bad};
        ASSERT_TRUE(game.engine.LoadGame(saved));
        const TableView loaded = game.View();
        game.engine.RedoMov();
        EXPECT_EQ(game.engine.RedoList().size(), 1u);
        EXPECT_EQ(game.View(), loaded);
    }

    game.Prepare({"[5D] 9H 8S 7S", "9C", "", "[KH] 6H"}, 10);
    const TableView before = game.View();
    game.engine.MoveColumn(1, 3, 1, 1, MoveMode::Play);   // a mixed run
    game.engine.MoveColumn(1, 3, 1, -1, MoveMode::Play);  // before the bottom
    game.engine.MoveColumn(1, 3, 1, 4, MoveMode::Play);   // past the top
    game.engine.MoveColumn(1, 3, 40, 0, MoveMode::Play);
    game.engine.MoveColumn(1, 3, 1, 2, MoveMode::Undo);  // nothing to undo
    EXPECT_EQ(game.View(), before);
    EXPECT_EQ(game.engine.MoveCount(), 0);
    EXPECT_TRUE(game.engine.History().empty());
}

// The rest of a long replay at once: the table, every card as seen, the
// counters and the commands stand as after redoing each move in turn, and a
// winning last move still ends the game.
TEST(History, RedoingAllAtOnceLeavesWhatRedoingOneByOneLeaves) {
    const std::optional<SavedGame> saved = [] {
        const std::vector<uint8_t> bytes = RandomSavedGame(700, 3, 9);
        return ReadSavedGame(bytes);
    }();
    ASSERT_TRUE(saved);
    ASSERT_GT(saved->Moves.size(), 600u);
    Game oneByOne, atOnce;
    for (Game* game : {&oneByOne, &atOnce}) ASSERT_TRUE(game->engine.LoadGame(*saved));
    for (int i = 0; i < 100; ++i) atOnce.engine.RedoMov();  // the replay had begun
    ReplaySavedGame(oneByOne.engine);
    atOnce.engine.RedoAllAtOnce();
    EXPECT_EQ(atOnce.View(), oneByOne.View()) << Diff(atOnce.View(), oneByOne.View());
    EXPECT_EQ(atOnce.engine.History(), oneByOne.engine.History());
    EXPECT_TRUE(atOnce.engine.RedoList().empty());
    EXPECT_EQ(atOnce.engine.SuitRun(), oneByOne.engine.SuitRun());
    EXPECT_EQ(atOnce.window.shownMoves, oneByOne.window.shownMoves);
    EXPECT_EQ(atOnce.window.shownUndos, oneByOne.window.shownUndos);
    for (Command command : {Command::Undo, Command::Redo})
        EXPECT_EQ(atOnce.window.IsEnabled(command), oneByOne.window.IsEnabled(command));

    // Eight suits put out, all undone, then redone at once: the game is won.
    Game won;
    won.Prepare({WholeSuit('S'), WholeSuit('C'), WholeSuit('D'), WholeSuit('H'), WholeSuit('S'),
                 WholeSuit('C'), WholeSuit('D'), WholeSuit('H')});
    for (int column = 1; column <= 8; ++column) ASSERT_TRUE(won.Play(column, 0, 10 + column));
    for (int column = 1; column <= 8; ++column) won.engine.UndoMov();
    won.window.calls.clear();
    won.engine.RedoAllAtOnce();
    EXPECT_TRUE(won.engine.CheckGame());
    EXPECT_EQ(won.window.calls, (std::vector<std::string>{
                                    "ProcessEvents", "ShowWin",
                                    "ShowChampions " + std::to_string(3000 - 8 - 5 * 8 + 1000)}));
}
