// The fair player sees what a player sees, and plays whole games the engine
// accepts move by move.

#include <gtest/gtest.h>

#include <type_traits>

#include "EngineLink.h"
#include "FairPlayer.h"
#include "FairSearch.h"
#include "HintPlayer.h"
#include "LearntValue.h"
#include "Shuffle.h"
#include "TableText.h"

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
    table.engine.DealNumbered(3);
    const TableView before = ViewOf(table.engine);
    // Exchange two face-down cards and shuffle the stock: nothing seen changes.
    TPiles piles = table.engine.Piles();
    std::swap(piles[1][0], piles[2][1]);
    std::swap(piles[kStock][0], piles[kStock][49]);
    ASSERT_TRUE(table.engine.SetUpTable(piles));
    const TableView after = ViewOf(table.engine);
    EXPECT_TRUE(SameView(before, after));
    EXPECT_EQ(after.columns[0].down, 5);
    EXPECT_EQ(after.columns[0].up.size(), 1u);
    EXPECT_EQ(after.stockCards, 50);

    FairPlayer first(11, HintSettings());
    FairPlayer second(11, HintSettings());
    EXPECT_EQ(first.Choose(before, {}), second.Choose(after, {}));
}

TEST(FairPlayerTest, TheLookAheadNeverReadsAHiddenCard) {
    // The tables of a game under way, on which lines turn cards over and go
    // on past them: each is looked at again with every face-down card and
    // the stock changed.
    Table table;
    table.engine.DealNumbered(7);
    FairPlayer player(7, {2000, 3, 2, 300});
    bool pastATurn = false;
    for (int i = 0; i < 40; ++i) {
        const Position known = PositionOf(table.engine);
        Position other = known;
        for (Column& column : other.columns)
            for (int d = 0; d < column.down; ++d) column.cards[static_cast<size_t>(d)] ^= 1;
        for (int d = 0; d < other.stockSize; ++d) other.stock[static_cast<size_t>(d)] ^= 1;
        const std::vector<Plan> plans = BestPlans(known, 5000, 6);
        const std::vector<Plan> others = BestPlans(other, 5000, 6);
        ASSERT_EQ(plans.size(), others.size());
        for (size_t p = 0; p < plans.size(); ++p) {
            EXPECT_EQ(plans[p].moves, others[p].moves);
            EXPECT_EQ(plans[p].value, others[p].value);
            pastATurn = pastATurn || KnownPart(known, plans[p]).size() < plans[p].moves.size();
        }
        EXPECT_EQ(SeenFeatures(known), SeenFeatures(other));
        EXPECT_EQ(LearntChance(known), LearntChance(other));
        const std::optional<Move> move = player.Choose(ViewOf(table.engine), {});
        if (!move) break;
        ASSERT_TRUE(PlayMove(table.engine, *move));
    }
    EXPECT_TRUE(pastATurn) << "no line went on past a turned card";
}

TEST(FairPlayerTest, PlaysAWholeGameThatTheEngineAcceptsMoveByMove) {
    for (int suits : {4, 2, 1}) {
        SCOPED_TRACE(suits);
        TGameCore table;
        table.Deal(ShuffledDeal(2), suits);
        FairPlayer player(2, {2000, 3, 2, 300});
        const FairGame game = PlayFair(table, player);
        EXPECT_GT(game.moves, 10);
        EXPECT_EQ(table.History().size(), static_cast<size_t>(game.moves));
        EXPECT_EQ(game.won, table.CheckGame());
        // The game ended for a reason: won, too long, or no move that leads
        // anywhere new.
        if (!game.won && game.moves < kMaxFairMoves) {
            EXPECT_FALSE(player.Choose(ViewOf(table), TablesOfGame(table)).has_value());
        }
    }
}

TEST(FairPlayerTest, TheUnseenCardsAreDrawnFromTheFacesOfTheGamesSuits) {
    // Whatever the suits, a table dealt from the unseen cards holds the same
    // cards as the real one, only in another order.
    auto faces = [](const Position& position) {
        std::array<int, kFaces> count{};
        for (const Column& column : position.columns)
            for (int i = 0; i < column.size; ++i) ++count[column.cards[static_cast<size_t>(i)]];
        for (int i = 0; i < position.stockSize; ++i)
            ++count[position.stock[static_cast<size_t>(i)]];
        return count;
    };
    for (int suits : {1, 2, 4}) {
        SCOPED_TRACE(suits);
        Table table;
        table.engine.SetSuits(suits);
        table.engine.DealNumbered(9);
        const TableView view = ViewOf(table.engine);
        EXPECT_EQ(view.suits, suits);
        FairPlayer player(9);
        EXPECT_EQ(faces(player.Sample(view)), faces(PositionOf(table.engine)));
    }
}

TEST(FairPlayerTest, DealsARowOnlyWhenPlayingOnPromisesLess) {
    // A card can be turned over at once in the first table, and nothing
    // can be done in the second; both have every row still to deal.
    const std::vector<std::vector<std::string>> tables = {
        {"[3C] [4C] 9H 8H", "[5D] [6D] TS", "[4D] 2C", "[KS] 5H", "[7C] QD", "[8C] 3S", "[2D] 6C",
         "[9D] JS", "[TC] 4H", "[JC] 7S"},
        {"[3C] 2H", "[5D] 2S", "[4D] 2D", "[7C] 2C", "5S", "5S", "8H", "8H", "JC", "JC"},
    };
    const FairSettings light{2000, 3, 4, 300};
    for (size_t t = 0; t < tables.size(); ++t) {
        Table table;
        test::PrepareTable(table.engine, tables[t], 50);
        const std::optional<Move> move =
            FairPlayer(5, light).Choose(ViewOf(table.engine), TablesOfGame(table.engine));
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->kind, t == 0 ? MoveKind::Run : MoveKind::Deal) << "table " << t;
    }
}

TEST(FairPlayerTest, PutsOutACompleteSuitWhereverItLies) {
    // A complete suit on a card it does not follow, and nothing else to do
    // before or after: the suit goes out, rather than "nothing helps".
    Table table;
    test::PrepareTable(
        table.engine,
        {"[3C] 9H KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", "[2D] 5S", "[4D] 9D", "[8C] 5H",
         "[2C] 5H", "[TC] 5D", "[9D] 5D", "[JC] 5C", "[6D] 5C", "[QD] 9C"},
        0);
    for (const std::optional<Move>& move :
         {FairPlayer(5).Choose(ViewOf(table.engine), TablesOfGame(table.engine)),
          SuggestMove(ViewOf(table.engine), TablesOfGame(table.engine))}) {
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->kind, MoveKind::Suit);
    }
}

TEST(FairPlayerTest, TheTablesOfAGameAreItsHistoryTakenBack) {
    Table table;
    test::PrepareTable(table.engine,
                       {"[3C] KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", "[5D] 9S", "[4D] TD", "8C",
                        "8C", "7D", "7D", "6S", "6S", "JH"},
                       20);
    SeenTables forward{SeenHash(ViewOf(table.engine))};
    const Move moves[] = {{MoveKind::Suit, 0, 0, 13},
                          {MoveKind::Run, 1, 2, 1},
                          {MoveKind::Run, 5, 3, 1},
                          {MoveKind::Deal, 0, 0, 0},
                          {MoveKind::Deal, 0, 0, 0}};
    for (const Move& move : moves) {
        ASSERT_TRUE(PlayMove(table.engine, move));
        forward.insert(SeenHash(ViewOf(table.engine)));
    }
    EXPECT_EQ(forward.size(), std::size(moves) + 1);
    EXPECT_EQ(TablesOfGame(table.engine), forward);
}

TEST(FairPlayerTest, FollowingTheHintNeverComesBackToATable) {
    // The first moves of a winning line of deal 12345: from there the hint
    // once sent the eight of clubs to and fro between two nines for ever.
    struct Step {
        int from, to, count;  // columns 1..10; from 0 deals a row
    };
    const Step opening[] = {{6, 7, 1},  {2, 5, 1},  {8, 5, 1}, {8, 2, 1}, {1, 3, 1},  {6, 1, 1},
                            {1, 3, 2},  {6, 1, 1},  {6, 7, 1}, {2, 7, 1}, {0, 0, 0},  {7, 10, 1},
                            {7, 10, 4}, {6, 10, 1}, {5, 6, 1}, {5, 9, 1}, {5, 3, 1},  {9, 5, 2},
                            {9, 3, 1},  {0, 0, 0},  {9, 3, 2}, {5, 4, 1}, {10, 5, 1}, {6, 10, 1},
                            {8, 10, 2}, {8, 4, 1},  {6, 8, 2}};
    Table table;
    table.engine.DealNumbered(12345);
    SeenTables met{SeenHash(ViewOf(table.engine))};
    for (const Step& step : opening) {
        const Move move = step.from == 0 ? Move{MoveKind::Deal, 0, 0, 0}
                                         : Move{MoveKind::Run, static_cast<uint8_t>(step.from - 1),
                                                static_cast<uint8_t>(step.to - 1),
                                                static_cast<uint8_t>(step.count)};
        ASSERT_TRUE(PlayMove(table.engine, move));
        met.insert(SeenHash(ViewOf(table.engine)));
    }
    // The hint as the window gives it past where it once went wrong, then at
    // a lighter setting to the end of the game.
    const FairSettings light{2000, 3, 2, 300};
    for (int i = 0; i < 150 && !table.engine.CheckGame(); ++i) {
        const TableView view = ViewOf(table.engine);
        const std::optional<Move> move =
            SuggestMove(view, TablesOfGame(table.engine), i < 12 ? HintSettings() : light);
        if (!move) {
            EXPECT_LT(view.stockCards, kRowDealCards) << "no hint while a row can be dealt";
            break;
        }
        ASSERT_TRUE(PlayMove(table.engine, *move));
        ASSERT_TRUE(met.insert(SeenHash(ViewOf(table.engine))).second)
            << "hint " << i + 1 << " came back to a table met before";
    }
    EXPECT_EQ(TablesOfGame(table.engine), met);
}

}  // namespace
}  // namespace tarlen::solver
