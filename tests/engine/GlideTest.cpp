// Moves shown as glides: the cards lie where they would without glides, and
// only the way their pictures take (from where, to where, in which order)
// is told besides.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "SaveGame.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

struct GlidingGame : Game {
    GlidingGame() { engine.SetAnimation(true); }

    int GlidesOnLoop() {
        int sum = 0;
        for (int n = 1; n <= kCardCount; ++n) sum += Card(n).glidesOnLoop + Card(n).flips;
        return sum;
    }
    int BlockingSteps() {
        int sum = 0;
        for (int n = 1; n <= kCardCount; ++n) sum += Card(n).glides;
        return sum;
    }
    void ForgetGlides() {
        for (int n = 1; n <= kCardCount; ++n) Card(n).glidesOnLoop = Card(n).flips = 0;
    }
};

TEST(Glides, ANewDealFliesFromTheStockInDealOrder) {
    for (TDealMode mode : {TDealMode::NewGame, TDealMode::Restart}) {
        GlidingGame game;
        game.Deal(7);
        if (mode == TDealMode::Restart) {
            game.ForgetGlides();
            game.engine.Button2Click(mode);
        }
        const auto& order = game.engine.DealOrder();
        for (int i = 50; i < kCardCount; ++i) {
            SCOPED_TRACE(i);
            const RecordedCard& card = game.Card(order[static_cast<size_t>(i)]);
            EXPECT_EQ(card.glidesOnLoop, 1);
            EXPECT_EQ(card.setOff, i - 50);
            EXPECT_EQ((TPoint{card.x, card.y}), game.engine.Layout().CardPos(card.Tag()));
            EXPECT_EQ(card.seen, (TPoint{card.x, card.y}));
        }
        EXPECT_EQ(game.BlockingSteps(), 0);  // the gathering before it jumps
    }
}

TEST(Glides, ALoadedGameAndItsReplayJumpAsBefore) {
    GlidingGame played;
    played.Deal(3);
    played.ClickStock();
    bool moved = false;
    for (int c = 1; c <= 10 && !moved; ++c)
        for (int to = 1; to <= 10 && !moved; ++to) moved = c != to && played.PlayTop(c, 1, to);
    ASSERT_TRUE(moved);
    const SavedGame saved = SavedGameOf(played.engine);

    GlidingGame loaded;
    ASSERT_TRUE(loaded.engine.LoadGame(saved));
    ReplaySavedGame(loaded.engine);
    EXPECT_EQ(loaded.engine.History(), played.engine.History());
    EXPECT_EQ(loaded.GlidesOnLoop(), 0);
    EXPECT_EQ(loaded.View(), played.View()) << Diff(loaded.View(), played.View());
}

TEST(Glides, ARowSetsOffColumnByColumnAndGoesBackUnderTheFan) {
    GlidingGame game;
    game.Deal(11);
    game.ClickStock();
    game.ForgetGlides();
    for (MoveMode mode : {MoveMode::Play, MoveMode::Undo, MoveMode::Redo}) {
        SCOPED_TRACE(static_cast<int>(mode));
        if (mode == MoveMode::Play) game.ClickStock();
        if (mode == MoveMode::Undo) game.engine.UndoMov();
        if (mode == MoveMode::Redo) game.engine.RedoMov();
        if (mode == MoveMode::Undo) {
            const TKarts& stock = game.engine.Piles()[kStock];
            ASSERT_EQ(stock.size(), 40u);
            const TPoint fanTop{game.engine.StockX() + 3 * kStockFanStep, game.engine.StockY()};
            for (size_t i = 30; i < 40; ++i) {
                const RecordedCard& card = game.Card(stock[i].Number);
                EXPECT_EQ(card.flips, 1);
                EXPECT_EQ(card.state, kBackShown);
                EXPECT_EQ(card.seen, fanTop);
                EXPECT_EQ(card.x, i == 30 ? fanTop.x : kOffTable);
            }
        } else {
            for (int c = 1; c <= 10; ++c) {
                const RecordedCard& card = game.Top(c);
                EXPECT_EQ(card.setOff, c - 1) << c;
                EXPECT_EQ(card.state, kFaceShown) << c;
                EXPECT_EQ(card.seen, (TPoint{card.x, card.y})) << c;
            }
        }
    }
    EXPECT_EQ(game.BlockingSteps(), 0);
}

TEST(Glides, ACompleteSuitGoesUnderItsAceAndTheUncoveredCardTurns) {
    GlidingGame game;
    game.Prepare({"[5D] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", "9H"});
    const int uncovered = game.At(1, 0).Tag();
    const std::vector<int> suit = [&] {
        std::vector<int> numbers;
        for (int i = 1; i <= 13; ++i) numbers.push_back(game.At(1, i).Tag());
        return numbers;
    }();
    ASSERT_TRUE(game.PlayTop(1, 13, kFirstSlot));
    const TPoint slot = game.engine.SlotPos(kFirstSlot);
    for (int number : suit) EXPECT_EQ(game.Card(number).seen, slot) << number;
    EXPECT_EQ(game.Card(suit.back()).x, slot.x);  // the Ace shows
    EXPECT_EQ(game.Card(suit.front()).x, kOffTable);
    EXPECT_EQ(game.Card(uncovered).flips, 1);
    EXPECT_TRUE(game.Card(uncovered).movable);

    game.engine.UndoMov();
    EXPECT_EQ(game.Card(uncovered).flips, 2);
    EXPECT_EQ(game.Card(uncovered).state, kBackShown);
    EXPECT_FALSE(game.Card(uncovered).movable);
    for (int number : suit) {
        const RecordedCard& card = game.Card(number);
        EXPECT_EQ(card.seen, (TPoint{card.x, card.y})) << number;
        EXPECT_TRUE(card.movable);
    }
}

TEST(Glides, ARefusedRunGlidesBackToItsPlace) {
    GlidingGame game;
    game.Prepare({"[5D] 9S 8S", "4H"});
    const TableView before = game.View();
    game.ForgetGlides();
    game.DragTo(1, 1, 400, 300);
    EXPECT_EQ(game.View(), before) << Diff(game.View(), before);
    EXPECT_EQ(game.At(1, 1).glidesOnLoop, 1);
    EXPECT_EQ(game.At(1, 2).glidesOnLoop, 1);
}

// Glides or none, every table along a game is the same.
TEST(Glides, EveryMoveLeavesTheTableAsWithoutGlides) {
    std::vector<TableView> views[2];
    for (bool glides : {false, true}) {
        Game game;
        game.engine.SetAnimation(glides);
        game.Deal(21);
        auto& seen = views[glides];
        auto step = [&] { seen.push_back(game.View()); };
        step();
        for (int round = 0; round < 5; ++round) {
            game.ClickStock();
            step();
            for (int c = 1; c <= 10; ++c)
                for (int to = 1; to <= 10; ++to)
                    if (game.PlayTop(c, 1, to)) step();
            game.engine.UndoMov();
            step();
            game.engine.UndoMov();
            step();
            game.engine.RedoMov();
            step();
        }
    }
    ASSERT_EQ(views[0].size(), views[1].size());
    for (size_t i = 0; i < views[0].size(); ++i)
        ASSERT_EQ(views[0][i], views[1][i]) << "step " << i << '\n'
                                            << Diff(views[0][i], views[1][i]);
}

}  // namespace
