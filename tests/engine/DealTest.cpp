// The deal, the table layout and the placing of cards.

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "Shuffle.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

int ClickableCount(Game& game) {
    int count = 0;
    for (int n = 1; n <= kCardCount; ++n) count += game.Card(n).HasOnClick() ? 1 : 0;
    return count;
}

}  // namespace

TEST(Cards, TheEngineKnowsEveryCardWithoutAnyControl) {
    // The same deal with and without card controls: the engine's piles,
    // sides and play do not depend on anything shown.
    Game shown;
    HeadlessTable<> bare;
    shown.Deal(21);
    bare.engine.DealNumbered(21);
    EXPECT_EQ(bare.engine.Piles(), shown.engine.Piles());
    const TKart ace = MakeKart(103, kFaceShown);  // the second pack's Ace of diamonds
    EXPECT_EQ(ace.Value, 51);
    EXPECT_EQ(ace.Rank, 1);
    EXPECT_EQ(ace.Suit, 3);
    EXPECT_TRUE(ace.FaceUp());
    for (Game* game : {&shown}) game->ClickStock();
    bare.engine.Card1Click();
    EXPECT_EQ(bare.engine.Piles(), shown.engine.Piles());
    EXPECT_EQ(bare.engine.History(), shown.engine.History());

    // Once the controls are freed nothing more is told, and the game is whole.
    shown.engine.Close();
    EXPECT_EQ(shown.window.GetCard(1), nullptr);
    EXPECT_EQ(bare.engine.Piles(), shown.engine.Piles());
}

TEST(Deal, GivesTheDesignedShape) {
    Game game;
    game.Deal(7);
    const TEngine& e = game.engine;
    ASSERT_EQ(e.Piles()[kStock].size(), 50u);
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        SCOPED_TRACE(c);
        const TKarts& column = e.Piles()[static_cast<size_t>(c)];
        ASSERT_EQ(column.size(), c <= 4 ? 6u : 5u);
        for (size_t i = 0; i < column.size(); ++i) {
            const RecordedCard& card = game.Card(column[i].Number);
            const bool top = i + 1 == column.size();
            EXPECT_EQ(card.state, top ? 1 : 0);
            EXPECT_EQ(card.movable, top);
            EXPECT_FALSE(card.HasOnClick());
        }
    }
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        EXPECT_TRUE(e.Piles()[static_cast<size_t>(s)].empty());
    for (size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(e.Piles()[kStock][i].Number, e.DealOrder()[i]);
        EXPECT_EQ(game.Card(e.DealOrder()[i]).state, 0);
        EXPECT_FALSE(game.Card(e.DealOrder()[i]).movable);
    }
    EXPECT_EQ(e.Piles()[1][0].Number, e.DealOrder()[50]);
    EXPECT_EQ(e.Piles()[10][0].Number, e.DealOrder()[59]);
    EXPECT_EQ(e.Piles()[1][1].Number, e.DealOrder()[60]);
    EXPECT_EQ(e.Piles()[4].back().Number, e.DealOrder()[103]);
    EXPECT_EQ(game.window.shownMoves, 0);
    EXPECT_EQ(game.window.shownUndos, 0);
    EXPECT_EQ(game.window.shownDeal, 7u);
    EXPECT_EQ(game.window.speech, 22);
    EXPECT_FALSE(e.NoGame());
    for (Command c : {Command::Restart, Command::Save, Command::Load})
        EXPECT_TRUE(game.window.IsEnabled(c));
    for (Command c : {Command::Undo, Command::Redo}) EXPECT_FALSE(game.window.IsEnabled(c));
}

TEST(Deal, NewGameShufflesAPermutationAndOffersTheSettings) {
    Game game;
    game.engine.SetRules(367);  // bit 10 clear: the settings dialog comes first
    game.engine.Button2Click(TDealMode::NewGame);
    std::array<uint8_t, kCardCount> sorted = game.engine.DealOrder();
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kCardCount; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(game.window.calls, std::vector<std::string>{"OpenSettings"});

    game.window.calls.clear();
    game.engine.SetRules(1024);
    game.engine.Button2Click(TDealMode::Restart);
    EXPECT_TRUE(game.window.calls.empty());
}

TEST(Deal, SameNumberSameOrder) {
    Game a, b;
    a.Deal(42);
    b.Deal(42);
    EXPECT_EQ(a.engine.DealOrder(), b.engine.DealOrder());
    EXPECT_EQ(a.engine.DealOrder(), ShuffledDeal(42));
    b.Deal(43);
    EXPECT_NE(a.engine.DealOrder(), b.engine.DealOrder());
}

TEST(Deal, NewGamesDealAfreshAndTheShuffleMovesEveryPosition) {
    Game game;
    game.engine.SetRules(kNoSettingsBeforeDeal);
    game.engine.Button2Click(TDealMode::NewGame);
    const std::array<uint8_t, kCardCount> first = game.engine.DealOrder();
    game.engine.Button2Click(TDealMode::NewGame);
    EXPECT_NE(game.engine.DealOrder(), first);  // seeded afresh for every game

    // Any position, the last included, is reached by some shuffle.
    std::array<bool, kCardCount> moved{};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const std::array<uint8_t, kCardCount> order = ShuffledDeal(seed);
        for (size_t i = 0; i < moved.size(); ++i)
            if (order[i] != i + 1) moved[i] = true;
    }
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_TRUE(moved[i]) << "position " << i;
}

TEST(Deal, ANewDealEndsTheRunOfRemovedSuits) {
    for (TDealMode mode : {TDealMode::NewGame, TDealMode::Restart}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Game game;
        game.engine.SetRules(kNoSettingsBeforeDeal);
        game.Deal(5);  // something to restart
        game.Prepare({"[2C] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS"});
        ASSERT_TRUE(game.Play(1, 1, 11));
        ASSERT_EQ(game.engine.SuitRun(), 1);
        game.engine.Button2Click(mode);
        EXPECT_EQ(game.engine.SuitRun(), 0);
        EXPECT_EQ(game.engine.Piles()[0].size(), 50u);
    }
}

TEST(Deal, NumberNamesTheDealAndRestartKeepsIt) {
    Game a, b;
    for (Game* game : {&a, &b}) {
        game->engine.SetRules(1024);
        game->window.dealNumber = 12345;
        game->engine.Button2Click(TDealMode::NewGame);
    }
    EXPECT_EQ(a.engine.DealNumber(), 12345u);
    EXPECT_EQ(a.View(), b.View());
    EXPECT_EQ(a.window.shownDeal, 12345u);

    a.window.dealNumber = 0;  // nothing offered: a random number
    a.ClickStock();
    a.engine.Button2Click(TDealMode::Restart);
    EXPECT_EQ(a.View(), b.View());
    EXPECT_EQ(a.window.shownDeal, 12345u);
    a.engine.Button2Click(TDealMode::NewGame);
    EXPECT_NE(a.engine.DealNumber(), 12345u);
    EXPECT_GE(a.engine.DealNumber(), kFirstDealNumber);
    EXPECT_LE(a.engine.DealNumber(), kLastDealNumber);
    EXPECT_EQ(a.window.shownDeal, a.engine.DealNumber());
    EXPECT_EQ(a.window.events, (std::vector<GameEvent>{GameEvent::Dealt, GameEvent::Moved,
                                                       GameEvent::Dealt, GameEvent::Dealt}));
}

TEST(Deal, RestartReproducesTheTableWithCountersAtZero) {
    Game game;
    game.Deal(3);
    const TableView dealt = game.View();
    game.ClickStock();
    game.ClickStock();
    game.engine.UndoMov();
    ASSERT_EQ(game.engine.MoveCount(), 1);
    game.engine.Button2Click(TDealMode::Restart);
    EXPECT_EQ(game.View(), dealt);
    EXPECT_EQ(game.engine.MoveCount(), 0);
    EXPECT_EQ(game.engine.UndoCount(), 0);
    EXPECT_EQ(game.engine.SuitRun(), 0);
    EXPECT_TRUE(game.engine.History().empty());
    EXPECT_TRUE(game.engine.RedoList().empty());
}

TEST(Deal, QuestionOnlyWhileAGameIsInProgress) {
    enum class Before { NoGame, Playing, Won };
    enum class Command { NewGame, Restart, Load };
    struct Case {
        const char* name;
        uint16_t rules;
        Before before;
        Command command;
        bool answer;
        bool asked, dealt;
    };
    const Case cases[] = {
        {"new game asks", 4 | 1024, Before::Playing, Command::NewGame, true, true, true},
        {"restart asks", 4 | 1024, Before::Playing, Command::Restart, true, true, true},
        {"refused", 4 | 1024, Before::Playing, Command::NewGame, false, true, false},
        {"option off", 1024, Before::Playing, Command::NewGame, false, false, true},
        {"no game yet", 4 | 1024, Before::NoGame, Command::NewGame, false, false, true},
        {"won", 4 | 1024, Before::Won, Command::Restart, false, false, true},
        {"loaded game", 4 | 1024, Before::Playing, Command::Load, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.engine.SetRules(c.rules);
        if (c.before == Before::Playing) {
            game.Deal(5);
            game.ClickStock();
        } else if (c.before == Before::Won) {
            game.Deal(5);
            game.Prepare({"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"}, 0, "SCDSCDH");
            ASSERT_TRUE(game.Play(1, 0, 18));
            ASSERT_TRUE(game.engine.NoGame());
        }
        const SavedGame saved = SavedGameOf(game.engine);
        game.window.sureAnswer = c.answer;
        game.window.calls.clear();
        const TableView before = game.View();
        const int32_t moves = game.engine.MoveCount();
        if (c.command == Command::Load)
            ASSERT_TRUE(game.engine.LoadGame(saved));
        else
            game.engine.Button2Click(c.command == Command::NewGame ? TDealMode::NewGame
                                                                   : TDealMode::Restart);
        EXPECT_EQ(game.window.calls == std::vector<std::string>{"AskSure"}, c.asked);
        EXPECT_EQ(game.engine.MoveCount(), c.dealt ? 0 : moves);
        if (!c.dealt) {
            EXPECT_EQ(game.View(), before);
        }
    }
}

TEST(Deal, CommandDuringTheCardSaverOnlyStopsIt) {
    Game game;
    game.Deal(5);
    game.ClickStock();
    const SavedGame saved = SavedGameOf(game.engine);
    game.engine.StartSaver();
    game.engine.Button2Click(TDealMode::NewGame);
    EXPECT_FALSE(game.engine.SaverRunning());
    EXPECT_EQ(game.engine.MoveCount(), 1);
    game.engine.StartSaver();
    game.engine.DealNumbered(9);
    EXPECT_FALSE(game.engine.SaverRunning());
    EXPECT_EQ(game.engine.MoveCount(), 1);
    game.engine.StartSaver();
    EXPECT_FALSE(game.engine.LoadGame(saved));  // loading refuses, and leaves the saver on
    EXPECT_TRUE(game.engine.SaverRunning());
    EXPECT_EQ(game.engine.MoveCount(), 1);
}

TEST(Layout, PilePositionsFollowTheTableWidth) {
    struct Case {
        int width;
        int columnStep, slotStep;
    };
    for (const Case& c : {Case{653, 63, 68}, Case{900, 88, 99}}) {
        SCOPED_TRACE(c.width);
        Game game(c.width, 400);
        game.window.statusBarWidth = c.width;
        game.Deal(1);
        const TEngine& e = game.engine;
        for (int n = kFirstColumn; n <= kLastColumn; ++n) {
            EXPECT_EQ(e.SlotPos(static_cast<size_t>(n)),
                      (TPoint{10 + c.columnStep * (n - 1), 100}));
            EXPECT_EQ(game.window.baseX[static_cast<size_t>(n)], 8 + c.columnStep * (n - 1));
            EXPECT_EQ(game.window.baseY[static_cast<size_t>(n)], 98);
        }
        for (int n = kFirstSlot; n <= kLastSlot; ++n)
            EXPECT_EQ(e.SlotPos(static_cast<size_t>(n)), (TPoint{98 + c.slotStep * (n - 11), 10}));
        EXPECT_EQ(game.window.baseX[19], 8);
        EXPECT_EQ(game.window.baseY[19], 8);
        EXPECT_EQ(game.window.statusWidth[0], c.width == 653 ? 131 : 180);
        EXPECT_EQ(game.window.statusWidth[1], game.window.statusWidth[0]);
        // Every column card 15 pixels below the one before it.
        const TKarts& column = e.Piles()[3];
        for (size_t i = 0; i < column.size(); ++i) {
            EXPECT_EQ(game.Card(column[i].Number).x, 10 + 2 * c.columnStep);
            EXPECT_EQ(game.Card(column[i].Number).y, 100 + 15 * static_cast<int>(i));
            EXPECT_TRUE(game.Card(column[i].Number).visible);
        }
    }
}

TEST(Layout, ResizeMovesTheCardsOnlyWhenTheLayoutIsDue) {
    Game game;
    game.Deal(1);
    game.window.width = 900;
    game.engine.Button2Click(TDealMode::Restart);  // a restart lays out on the places it has
    EXPECT_EQ(game.At(10, 0).x, 577);
    game.engine.RelayOut();
    EXPECT_EQ(game.At(10, 0).x, 10 + 88 * 9);
    EXPECT_EQ(game.engine.SlotPos(10).x, 10 + 88 * 9);
}

TEST(Layout, StockFanShowsOneCardPerRowAndOnlyTheRightmostClicks) {
    Game game;
    game.Deal(9);
    for (int rows = 5; rows >= 0; --rows) {
        SCOPED_TRACE(rows);
        const TKarts& stock = game.engine.Piles()[kStock];
        ASSERT_EQ(stock.size(), static_cast<size_t>(rows * 10));
        for (size_t i = 0; i < stock.size(); ++i) {
            const RecordedCard& card = game.Card(stock[i].Number);
            const bool shown = i % 10 == 0;
            EXPECT_EQ(card.x, shown ? 10 + 5 * static_cast<int>(i / 10) : -100);
            EXPECT_EQ(card.y, 10);
            EXPECT_EQ(card.HasOnClick(), i + 10 == stock.size());
        }
        EXPECT_EQ(ClickableCount(game), rows > 0 ? 1 : 0);
        if (rows > 0) game.ClickStock();
    }
}

TEST(Layout, LongColumnWrapsAtTheLimitAndLiesOverItsNeighbour) {
    struct Case {
        int height;  // the limit is 40 less
        int firstRun;
    };
    for (const Case& c : {Case{360, 16}, Case{365, 17}}) {
        SCOPED_TRACE(c.height);
        Game game(653, c.height);
        game.Prepare({"KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS KH QH JH TH 9H", "KD QD"});
        for (int i = 0; i < c.firstRun; ++i) {
            EXPECT_EQ(game.At(1, i).x, 10);
            EXPECT_EQ(game.At(1, i).y, 100 + 15 * i);
        }
        for (int i = c.firstRun; i < 18; ++i) {
            EXPECT_EQ(game.At(1, i).x, 20);
            EXPECT_EQ(game.At(1, i).y, 100 + 15 * (i - c.firstRun));
            EXPECT_GT(game.At(1, i).z, game.Top(2).z);  // the wrapped run lies over column 2
        }
        EXPECT_LT(game.At(1, c.firstRun - 1).z, game.Top(2).z);
    }
}

// With the columns fitting the table, a long column closes up instead of
// wrapping: first below its face-down cards, then below the face-up ones, and
// its last card ends on the table. Only when even that cannot hold it does it
// wrap. A column that fits keeps today's spacing.
TEST(Layout, FittedColumnClosesUpBeforeItWrapsAndOpensAgainWhenShorter) {
    const std::string spades = "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS";
    const std::string hearts = "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH";
    const struct Case {
        const char* name;
        std::string column;
        int down, up;  // the steps below face-down and face-up cards
        bool wraps;
    } cases[] = {
        {"short", "[2C] [3C] KS QS JS", 15, 15, false},
        {"closes the face-down cards", "[2C] [3C] [4C] [5C] [6C] " + spades, 7, 15, false},
        {"then the face-up ones", "[2C] [3C] [4C] [5C] " + spades + " KH QH JH TH 9H 8H", 4, 11,
         false},
        {"then wraps", "[2C] [3C] [4C] [5C] " + spades + " " + hearts + " " + spades, 4, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(653, 400);
        game.engine.SetFitColumns(true);
        game.Prepare({c.column, "KD QD"});
        const int count = static_cast<int>(game.engine.Piles()[1].size());
        int y = 100;
        for (int i = 1; i < count && game.At(1, i).x == 10; ++i) {
            y += game.engine.Piles()[1][static_cast<size_t>(i - 1)].FaceUp() ? c.up : c.down;
            EXPECT_EQ(game.At(1, i).y, y) << i;
        }
        EXPECT_EQ(game.Top(1).x != 10, c.wraps);
        if (!c.wraps) {
            EXPECT_LE(game.Top(1).y + kCardHeight, 400);
        }
        EXPECT_EQ(game.Top(2).y, 115);  // the column beside it is untouched
    }
    // The choice off gives today's spacing even past the table's edge, on
    // again closes up; shorter again, the column opens up again.
    Game game(653, 400);
    game.engine.SetFitColumns(true);
    game.Prepare({"[2C] [3C] " + spades + " KH", ""});
    EXPECT_EQ(game.At(1, 1).y, 110);
    game.engine.SetFitColumns(false);
    EXPECT_EQ(game.At(1, 1).y, 115);
    EXPECT_EQ(game.Top(1).y, 100 + 15 * 15);
    game.engine.SetFitColumns(true);
    EXPECT_EQ(game.At(1, 1).y, 110);
    ASSERT_TRUE(game.PlayTop(1, 1, 2));
    EXPECT_EQ(game.At(1, 1).y, 115);
    EXPECT_EQ(game.Top(1).y, 100 + 15 * 14);
}

TEST(RowDeal, LandsOnEveryColumnAndOnTheSlotOfAnEmptyOne) {
    Game game;
    game.Prepare({"9S", "8S", "", "7S", "6S", "5S", "4S", "3S", "2S", "KH"}, 10);
    const std::vector<int> stock = [&] {
        std::vector<int> numbers;
        for (const TKart& kart : game.engine.Piles()[kStock]) numbers.push_back(kart.Number);
        return numbers;
    }();
    game.ClickStock();
    EXPECT_TRUE(game.engine.Piles()[kStock].empty());
    for (int c = 1; c <= 10; ++c) {
        SCOPED_TRACE(c);
        const RecordedCard& card = game.Top(c);
        EXPECT_EQ(card.Tag(), stock[static_cast<size_t>(10 - c)]);  // column 1 gets the top
        EXPECT_EQ(card.state, 1);
        EXPECT_TRUE(card.movable);
        EXPECT_TRUE(card.visible);
        EXPECT_EQ(card.glides, 1);
        EXPECT_EQ(card.x, game.engine.SlotPos(static_cast<size_t>(c)).x);
        EXPECT_EQ(card.y, c == 3 ? 100 : 115);
    }
    EXPECT_EQ(ClickableCount(game), 0);
    EXPECT_EQ(game.engine.History().back(), (TMoveItem{3, 0, 0, 10, 0}));
}

TEST(RowDeal, UndoRestoresTheStockInOrderAndRedoDealsItAgainWithoutGliding) {
    Game game;
    game.Deal(11);
    game.ClickStock();
    const TableView afterFirst = game.View();
    game.ClickStock();
    const TableView afterSecond = game.View();
    std::vector<int> glides;
    for (int n = 1; n <= kCardCount; ++n) glides.push_back(game.Card(n).glides);

    game.engine.UndoMov();
    EXPECT_EQ(game.View(), afterFirst);
    EXPECT_EQ(game.engine.Piles()[kStock].size(), 40u);
    game.engine.RedoMov();
    EXPECT_EQ(game.View(), afterSecond);
    for (int n = 1; n <= kCardCount; ++n) EXPECT_EQ(game.Card(n).glides, glides[n - 1u]);
    EXPECT_EQ(game.engine.History().back(), (TMoveItem{3, 0, 0, 40, 0}));
}

TEST(Layout, NothingIsPlacedWhileClosing) {
    Game game;
    game.Deal(2);
    game.engine.Close();
    game.window.width = 900;
    game.engine.RelayOut();
    EXPECT_EQ(game.At(10, 0).x, 577);
    EXPECT_EQ(game.engine.Layout().CardPos(game.engine.Piles()[10][0].Number).x, 577);
}
