// Playing with the keyboard: the mark, picking up and putting down, and the
// names a screen reader says.

#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"
#include "SaveGame.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

// Keys for one game, as a player would press them.
struct Keys {
    TEngine& engine;

    void Press(CursorKey key) { engine.CursorKeyPress(key); }
    void Column(int column) { engine.CursorToColumn(column); }
    // Mark the run from `index` of `column`, pick it up, carry it to `pile`
    // and put it down. False when the cursor never offered `pile`.
    bool Play(int column, int index, int pile) {
        Column(column);
        while (engine.Cursor().Index > index) Press(CursorKey::Up);
        Press(CursorKey::Take);
        if (!engine.Cursor().Lifted) return false;
        for (size_t tries = 0; tries <= engine.Drag().Targets.size(); ++tries) {
            if (engine.Drag().Targets[static_cast<size_t>(engine.Cursor().Target)].Pile == pile) {
                Press(CursorKey::Take);
                return true;
            }
            Press(CursorKey::Right);
        }
        Press(CursorKey::Back);
        return false;
    }
    // From column 1 up to the stock, and a row dealt.
    void Deal() {
        Column(1);
        while (engine.Cursor().Pile != kStock) Press(CursorKey::Up);
        Press(CursorKey::Take);
    }
};

struct Move {
    int column, index, pile;  // pile 0: deal a row
};

// Every legal move of the table, and a deal while the stock lasts.
std::vector<Move> LegalMoves(Game& game) {
    std::vector<Move> moves;
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& pile = game.engine.Piles()[static_cast<size_t>(c)];
        for (int i = 0; i < static_cast<int>(pile.size()); ++i) {
            if (game.At(c, i).state != 1) continue;
            for (const TDropTarget& target : game.engine.FindTargets(c, i))
                moves.push_back({c, i, target.Pile});
        }
    }
    if (game.engine.Piles()[kStock].size() >= 10) moves.push_back({0, 0, kStock});
    return moves;
}

}  // namespace

TEST(Keyboard, AGamePlayedByKeysIsTheGamePlayedByMouse) {
    for (uint32_t seed : {3u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        Game mouse, keyboard;
        mouse.Deal(seed);
        keyboard.Deal(seed);
        Keys keys{keyboard.engine};
        keys.Press(CursorKey::Right);  // the first key only shows the mark
        std::mt19937 random(seed);
        for (int step = 0; step < 80; ++step) {
            const std::vector<Move> moves = LegalMoves(mouse);
            if (moves.empty()) break;
            const Move move = moves[random() % moves.size()];
            if (move.pile == kStock) {
                mouse.ClickStock();
                keys.Deal();
            } else {
                ASSERT_TRUE(mouse.Play(move.column, move.index, move.pile));
                ASSERT_TRUE(keys.Play(move.column, move.index, move.pile))
                    << move.column << ":" << move.index << " to " << move.pile;
            }
            ASSERT_EQ(mouse.View(), keyboard.View()) << Diff(mouse.View(), keyboard.View());
        }
        EXPECT_GT(mouse.engine.MoveCount(), 20);
        EXPECT_EQ(EncodeSavedGame(SavedGameOf(mouse.engine)),
                  EncodeSavedGame(SavedGameOf(keyboard.engine)));
        EXPECT_EQ(mouse.window.shownMoves, keyboard.window.shownMoves);
        EXPECT_EQ(mouse.window.shownUndos, keyboard.window.shownUndos);
        EXPECT_EQ(mouse.engine.SuitRun(), keyboard.engine.SuitRun());
    }
}

TEST(Keyboard, AHeldRunIsOfferedOnlyLegalPlaces) {
    int lifts = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Game game;
        game.Deal(seed);
        Keys keys{game.engine};
        keys.Press(CursorKey::Down);
        for (int c = kFirstColumn; c <= kLastColumn; ++c) {
            for (int up = 0; up < 4; ++up) {
                keys.Column(c);
                for (int i = 0; i < up; ++i) keys.Press(CursorKey::Up);
                if (game.engine.Cursor().Pile != c) continue;  // climbed off the column
                const int index = game.engine.Cursor().Index;
                keys.Press(CursorKey::Take);
                const std::vector<TDropTarget> legal = game.engine.FindTargets(c, index);
                const bool faceUp = game.At(c, index).state == kFaceShown;
                ASSERT_EQ(game.engine.Cursor().Lifted, faceUp && !legal.empty());
                if (!game.engine.Cursor().Lifted) {
                    EXPECT_EQ(game.window.speech, 21);  // "it goes nowhere"
                    continue;
                }
                ++lifts;
                // Both ways round, digits to every column: never a place the rules refuse.
                std::vector<CursorKey> presses(legal.size() + 1, CursorKey::Right);
                presses.insert(presses.end(), legal.size() + 1, CursorKey::Up);
                for (int k = 0; k < 10 + static_cast<int>(presses.size()); ++k) {
                    if (k < 10)
                        keys.Column(k + 1);
                    else
                        keys.Press(presses[static_cast<size_t>(k - 10)]);
                    const int pile = game.engine.Drag()
                                         .Targets[static_cast<size_t>(game.engine.Cursor().Target)]
                                         .Pile;
                    // A digit takes the run to its column, or the player is told it cannot.
                    if (k < 10 && pile != k + 1) {
                        ASSERT_FALSE(game.window.notThere.empty());
                        EXPECT_EQ(game.window.notThere.back(), k + 1);
                        game.window.notThere.clear();
                    }
                    if (k < 10) {
                        EXPECT_TRUE(game.window.notThere.empty());
                    }
                    const int type = pile > kLastColumn ? kSuitRemoval : kColumnMove;
                    const int count = static_cast<int>(game.engine.Piles()[c].size()) - index;
                    EXPECT_TRUE(game.engine.CanCarryOut(
                        {uint8_t(type), uint8_t(c), uint8_t(pile), uint8_t(count), 0}))
                        << c << ":" << index << " to " << pile;
                }
                keys.Press(CursorKey::Back);
            }
        }
        EXPECT_EQ(game.engine.MoveCount(), 0);
    }
    EXPECT_GT(lifts, 10);
}

TEST(Keyboard, EscapePutsTheRunBackAndChangesNothing) {
    Game game;
    game.Prepare({"[3C] 9H 8H", "[5D] TS", "", "9C"});
    const TableView before = game.View();
    Keys keys{game.engine};
    keys.Column(1);
    keys.Press(CursorKey::Up);
    keys.Press(CursorKey::Take);
    ASSERT_TRUE(game.engine.Cursor().Lifted);
    EXPECT_TRUE(game.window.dragShown);
    EXPECT_FALSE(game.At(1, 1).visible);
    keys.Press(CursorKey::Right);
    keys.Press(CursorKey::Back);
    EXPECT_FALSE(game.engine.Cursor().Lifted);
    EXPECT_FALSE(game.window.dragShown);
    EXPECT_EQ(game.View(), before) << Diff(game.View(), before);
    EXPECT_EQ(game.engine.MoveCount(), 0);
    EXPECT_TRUE(game.engine.History().empty());
    EXPECT_EQ(game.engine.Drag().FromPile, 0);
    EXPECT_FALSE(game.engine.CursorKeyPress(CursorKey::Back));  // nothing held: the window's key
}

TEST(Keyboard, CommandsAndTheMousePutAHeldRunBackFirst) {
    struct Case {
        const char* name;
        void (*act)(Game&);
    };
    const Case cases[] = {
        {"mouse", [](Game& g) { g.engine.HideCursor(); }},
        {"undo", [](Game& g) { g.engine.UndoMov(); }},
        {"relayout", [](Game& g) { g.engine.RelayOut(); }},
        {"restart", [](Game& g) { g.engine.Button2Click(TDealMode::Restart); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.Prepare({"[3C] 9H 8H", "[5D] TS", "[2S] 5C", "6D"});
        ASSERT_TRUE(game.Play(3, 1, 4));
        Keys keys{game.engine};
        keys.Column(1);
        keys.Press(CursorKey::Up);
        keys.Press(CursorKey::Take);
        ASSERT_TRUE(game.engine.Cursor().Lifted);
        c.act(game);
        EXPECT_FALSE(game.engine.Cursor().Lifted);
        EXPECT_FALSE(game.window.dragShown);
        EXPECT_EQ(game.engine.Drag().FromPile, 0);
        for (int i = 0; i < static_cast<int>(game.engine.Piles()[1].size()); ++i)
            EXPECT_TRUE(game.At(1, i).visible) << i;
    }
}

TEST(Keyboard, TheMarkWalksRowsAndColumns) {
    Game game;
    game.Prepare({"[3C] 9H 8H 7H", "", "KS"}, 20);
    TEngine& e = game.engine;
    Keys keys{e};
    EXPECT_FALSE(e.Cursor().Shown);
    keys.Press(CursorKey::Left);  // shows the mark where it is
    EXPECT_EQ(std::make_pair(e.Cursor().Pile, e.Cursor().Index), std::make_pair(1, 3));
    EXPECT_EQ(e.CursorRect(), (TRect{10, 145, 59, 80}));
    keys.Press(CursorKey::Up);
    keys.Press(CursorKey::Up);
    EXPECT_EQ(e.Cursor().Index, 1);  // the nine heads the run
    EXPECT_EQ(e.CursorRect(), (TRect{10, 115, 59, 110}));
    keys.Press(CursorKey::Up);  // no face-up card further: up to the stock
    EXPECT_EQ(e.Cursor().Pile, kStock);
    EXPECT_EQ(e.CursorRect(), (TRect{10, 10, 64, 80}));  // two rows in the fan
    keys.Press(CursorKey::Right);
    EXPECT_EQ(e.Cursor().Pile, 11);
    keys.Press(CursorKey::Left);
    keys.Press(CursorKey::Left);
    EXPECT_EQ(e.Cursor().Pile, 18);  // the row wraps
    keys.Press(CursorKey::Down);
    EXPECT_EQ(e.Cursor().Pile, 10);
    keys.Press(CursorKey::Right);
    EXPECT_EQ(std::make_pair(e.Cursor().Pile, e.Cursor().Index), std::make_pair(1, 3));
    keys.Column(2);
    EXPECT_EQ(e.CursorRect(), (TRect{e.SlotPos(2).x, e.SlotPos(2).y, 59, 80}));
    keys.Column(3);
    keys.Press(CursorKey::Take);  // a king with no empty column but 2: it goes there
    EXPECT_TRUE(e.Cursor().Lifted);
    EXPECT_EQ(e.CursorRect(), (TRect{e.SlotPos(2).x, e.SlotPos(2).y, 59, 80}));
    keys.Press(CursorKey::Take);
    EXPECT_EQ(game.Show(2), "KS");
    EXPECT_EQ(e.Cursor().Pile, 3);  // the mark stays where the run came from
    e.HideCursor();
    EXPECT_FALSE(e.Cursor().Shown);
    EXPECT_EQ(e.CursorRect(), TRect{});
    keys.Column(0);  // no such column
    EXPECT_FALSE(e.Cursor().Shown);
}

TEST(Keyboard, EnterOnTheStockDealsARow) {
    Game game;
    game.Deal(5);
    Keys keys{game.engine};
    keys.Press(CursorKey::Up);
    keys.Deal();
    EXPECT_EQ(game.engine.Piles()[kStock].size(), 40u);
    EXPECT_EQ(game.engine.History().back(), (TMoveItem{3, 0, 0, 50, 0}));
    for (int row = 0; row < 4; ++row) keys.Press(CursorKey::Take);
    EXPECT_TRUE(game.engine.Piles()[kStock].empty());
    keys.Press(CursorKey::Take);  // nothing left to deal
    EXPECT_EQ(game.engine.MoveCount(), 5);
}
