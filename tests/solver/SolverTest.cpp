// The all-seeing solver on small tables whose answers are known by
// construction; every winning line is played through the engine to the win.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "EngineLink.h"
#include "PlayedTables.h"
#include "Shuffle.h"
#include "Solver.h"
#include "TableText.h"

namespace tarlen::solver {
namespace {

// Budgets count positions, not seconds, so no answer depends on the
// machine's speed or load: enough for small tables, and for deal 1.
constexpr Budget kSmallBudget{1e9, 200'000};
constexpr Budget kDealBudget{1e9, 5'000'000};

// Lays out `columns` with the suits of `slots` put out and `stock` as the
// stock, its first card dealt first (to column 1).
void Lay(Table& table, const std::vector<std::string>& columns, const std::string& slots,
         const std::vector<std::string>& stock = {}) {
    test::PrepareTable(table.engine, columns, static_cast<int>(stock.size()), slots);
    // The stock holds the right cards; put them in the order asked for.
    TPiles piles = table.engine.Piles();
    TKarts& pile = piles[kStock];
    for (size_t i = 0; i < stock.size(); ++i) {
        const auto named = std::find_if(pile.begin(), pile.end(), [&](const TKart& kart) {
            return test::CardName(kart.Number) == stock[i];
        });
        ASSERT_NE(named, pile.end()) << stock[i];
        std::iter_swap(named, pile.end() - 1 - static_cast<std::ptrdiff_t>(i));
    }
    ASSERT_TRUE(table.engine.SetUpTable(piles));
}

// Plays `line` through the engine; true when every move was taken and the
// game ends won.
bool ReplaysToWin(Table& table, const std::vector<Move>& line) {
    for (const Move& move : line)
        if (!PlayMove(table.engine, move)) return false;
    return table.engine.CheckGame();
}

// Six suits out; the King of hearts comes up once the spades are joined and
// put out, and then the hearts go on it.
void LayJoinableRuns(Table& table) {
    Lay(table,
        {"KS QS JS TS 9S 8S 7S 6S 5S", "[KH] 4S 3S 2S AS", "QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"},
        "SHDDCC");
}

TEST(SolverTest, OneMoveFromTheWinIsFoundAndPlaysToTheWin) {
    Table table;
    Lay(table, {"KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS"}, "SHHDDCC");
    const Answer answer = Solve(PositionOf(table.engine), kSmallBudget);
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    ASSERT_EQ(answer.line.size(), 1u);
    EXPECT_EQ(answer.line[0].kind, MoveKind::Suit);
    EXPECT_TRUE(ReplaysToWin(table, answer.line));
}

TEST(SolverTest, RunsJoinedAndPutOutTurnACardAndWin) {
    Table full;
    LayJoinableRuns(full);
    const Answer won = Solve(PositionOf(full.engine), kSmallBudget);
    ASSERT_EQ(won.verdict, Verdict::Winnable);
    EXPECT_TRUE(ReplaysToWin(full, won.line));
}

TEST(SolverTest, ADeadTableWithAnEmptyStockIsUnwinnable) {
    Table table;
    // Every top card is odd, so none goes on another; no column is empty.
    Lay(table,
        {"[KC] QC", "[KC] QC", "[JC] TC", "[JC] TC", "[9C] 8C", "[9C] 8C", "[7C] 6C", "[7C] 6C",
         "[5C] [3C] [2C] [AC] 4C", "[5C] [3C] [2C] [AC] 4C"},
        "SSHHDD");
    std::vector<Move> moves;
    LegalMoves(PositionOf(table.engine), moves);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(Solve(PositionOf(table.engine), kSmallBudget).verdict, Verdict::Unwinnable);
}

TEST(SolverTest, ATableThatNeedsARowDealDealsFirstAndWins) {
    Table table;
    Lay(table,
        {"[KC] QC", "[KC] QC", "[JC] TC", "[JC] TC", "[9C] 8C", "[9C] 8C", "6C", "6C", "4C", "4C"},
        "SSHHDD", {"7C", "5C", "3C", "2C", "AC", "7C", "5C", "3C", "2C", "AC"});
    std::vector<Move> moves;
    LegalMoves(PositionOf(table.engine), moves);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].kind, MoveKind::Deal);
    const Answer answer = Solve(PositionOf(table.engine), kSmallBudget);
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    EXPECT_EQ(answer.line.front().kind, MoveKind::Deal);
    EXPECT_TRUE(ReplaysToWin(table, answer.line));
}

TEST(SolverTest, ANumberedDealIsSolvedAndItsLineWinsInTheGame) {
    Table table;
    table.engine.DealNumbered(1);
    const Answer answer = Solve(PositionOf(table.engine), kDealBudget);
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    EXPECT_TRUE(ReplaysToWin(table, answer.line));
}

TEST(SolverTest, ADealWhoseLastStageNeedsEveryMoveIsWonOnTheWindowsBudget) {
    // Its last row leaves a table that only moves the useful ones leave out,
    // such as part of a run to an empty column, can clear.
    Table table;
    table.engine.DealNumbered(37);
    const Answer answer = Solve(PositionOf(table.engine), {1e9, 1'500'000, 22});
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    EXPECT_TRUE(ReplaysToWin(table, answer.line));
}

TEST(SolverTest, ADealTheFirstPassMissesIsWonGoingOnFromWhereItStalled) {
    // Its first pass finds no win, and these positions run out before a
    // second one from the deal could; the wider pass that sets out from
    // the stage where the first one's best line stalled wins, and its line,
    // from the deal, wins in the game.
    Table table;
    table.engine.DealNumbered(83);
    const Answer answer = Solve(PositionOf(table.engine), {1e9, 1'000'000});
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    EXPECT_TRUE(ReplaysToWin(table, answer.line));
}

TEST(SolverTest, TheAnswerIsTheSameWithAnyNumberOfThreads) {
    // Wins early and late, from the deal and from where a pass stalled, and
    // budgets that run out in the middle of a stage.
    for (const uint32_t number : {1u, 37u, 11u, 83u}) {
        for (const uint64_t nodes : {300'000u, 1'500'000u}) {
            SCOPED_TRACE(testing::Message() << "deal " << number << ", " << nodes << " positions");
            Table table;
            table.engine.DealNumbered(number);
            const Position start = PositionOf(table.engine);
            Budget budget{1e9, nodes};
            budget.threads = 1;
            const Answer alone = Solve(start, budget);
            for (const int threads : {2, 3}) {
                budget.threads = threads;
                const Answer shared = Solve(start, budget);
                EXPECT_EQ(shared.verdict, alone.verdict);
                EXPECT_TRUE(shared.line == alone.line);
                EXPECT_EQ(shared.nodes, alone.nodes);
                EXPECT_EQ(shared.best, alone.best);
            }
        }
    }
}

// Each pass of the beam searched a few hundred positions here, and the
// passes grew until they searched none at all, never spending the budget
// nor looking at the clock.
Position StarvedTable() {
    Table table;
    LoadSaved(table, test::StarvedGame());
    EXPECT_EQ(table.engine.MoveCount(), 39);
    EXPECT_EQ(table.engine.Piles()[kStock].size(), 20u);
    return PositionOf(table.engine);
}

TEST(SolverTest, ATableWithLittleToSearchIsAnsweredWithinItsPositions) {
    const Position start = StarvedTable();
    for (const uint64_t nodes : {60'000u, 65'000u, 400'000u}) {
        const Answer answer = Solve(start, {1e9, nodes});
        EXPECT_NE(answer.verdict, Verdict::Winnable) << nodes;
        EXPECT_LE(answer.nodes, 2 * nodes) << nodes;
    }
}

TEST(SolverTest, ASearchEndsOnItsClockAndWhenCancelled) {
    const Position start = StarvedTable();
    // Bounded by time alone, it must look at the clock.
    EXPECT_EQ(Solve(start, {0.2}).verdict, Verdict::Unknown);
    // Unbounded, it must hear the cancel.
    std::atomic<bool> cancel{false};
    Budget endless{1e9};
    endless.cancel = &cancel;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    EXPECT_EQ(Solve(start, endless).verdict, Verdict::Unknown);
    canceller.join();
}

TEST(SolverTest, SearchesOfPlayedTablesKeepToTheirPositions) {
    // A sweep over the tables of played games at small budgets: each answer
    // comes, and spends at most twice the positions it was given.
    const std::vector<Position> tables = test::PlayedTables(1, 6, 6);
    ASSERT_GE(tables.size(), 60u);
    for (const uint64_t nodes : {5'000u, 60'000u}) {
        for (size_t t = 0; t < tables.size(); ++t) {
            const Answer answer = Solve(tables[t], {1e9, nodes});
            EXPECT_LE(answer.nodes, 2 * nodes) << "table " << t << ", " << nodes << " positions";
        }
    }
}

TEST(SolverTest, ADetourIsCutFromALineThatStillWins) {
    Table table;
    LayJoinableRuns(table);
    const Position start = PositionOf(table.engine);
    const Answer answer = Solve(start, kSmallBudget);
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    // Two Hearts to an empty column and back, then the winning line.
    std::vector<Move> wandering{{MoveKind::Run, 2, 3, 2}, {MoveKind::Run, 3, 2, 2}};
    wandering.insert(wandering.end(), answer.line.begin(), answer.line.end());
    const std::vector<Move> shorter = ShortenLine(start, wandering);
    EXPECT_LE(shorter.size(), answer.line.size());
    EXPECT_TRUE(ReplaysToWin(table, shorter));
}

TEST(SolverTest, MovesAreUndoneExactlyAndHashIgnoresColumnOrderAndPacks) {
    Table table;
    table.engine.DealNumbered(7);
    Position position = PositionOf(table.engine);
    const Position before = position;
    std::vector<Move> moves;
    LegalMoves(position, moves);
    ASSERT_FALSE(moves.empty());
    for (const Move& move : moves) {
        const Played played = Make(position, move);
        EXPECT_NE(Hash(position), Hash(before));
        Unmake(position, played);
        EXPECT_EQ(Hash(position), Hash(before));
        for (int c = 0; c < kColumns; ++c) {
            EXPECT_EQ(position.columns[c].size, before.columns[c].size);
            EXPECT_EQ(position.columns[c].down, before.columns[c].down);
        }
    }
    Position swapped = position;
    std::swap(swapped.columns[0], swapped.columns[9]);
    EXPECT_EQ(Hash(swapped), Hash(position));
}

TEST(NumberedDealTest, ADealNumberNamesOneDealForEver) {
    // Pinned: a change here changes every numbered deal players know.
    const std::vector<std::pair<uint32_t, std::vector<int>>> pinned = {
        {1, {49, 29, 7, 100, 38, 71}},
        {2, {43, 17, 52, 85, 32, 87}},
        {kLastDealNumber, {61, 97, 65, 15, 98, 74}}};
    for (const auto& [number, first] : pinned) {
        const auto deal = ShuffledDeal(number);
        EXPECT_EQ(std::vector<int>(deal.begin(), deal.begin() + 6), first) << number;
        std::vector<int> sorted(deal.begin(), deal.end());
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < kCardCount; ++i) ASSERT_EQ(sorted[i], i + 1);
    }
    Table table;
    table.engine.DealNumbered(2);
    EXPECT_EQ(table.engine.DealOrder(), ShuffledDeal(2));
    EXPECT_EQ(table.engine.Piles()[kStock].size(), 50u);
}

}  // namespace
}  // namespace tarlen::solver
