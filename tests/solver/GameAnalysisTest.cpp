// The analysis of a game's history on games whose losing move is known by
// construction (LostGame.h), and the tool's words for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "AnalyseTool.h"
#include "EngineLink.h"
#include "GameAnalysis.h"
#include "LostGame.h"
#include "SolveTool.h"
#include "Solver.h"

namespace tarlen::solver {
namespace {

using test::kLosingMove;
using test::kLostGameMoves;
using test::PlayLostGame;

// Positions, not seconds, so that no answer depends on the machine.
AnalysisBudget SmallBudget() {
    AnalysisBudget budget;
    budget.probeNodes = 200'000;
    budget.nodes = 2'000'000;
    // Some 31 years, so the clock can't run out before the count of positions does.
    budget.seconds = 1e9;
    return budget;
}

TEST(GameAnalysis, TheTablesEitherSideOfTheLosingMoveAreWhatTheSolverSays) {
    // The fixture's own claim, checked: a win before move 4, none after it.
    Table table;
    PlayLostGame(table.engine);
    // One table more than moves: index 0 is the table before move 1 and index n the table after
    // move n, so six moves give seven tables.
    const std::vector<Position> tables = HistoryTables(table.engine.Core());
    ASSERT_EQ(tables.size(), static_cast<size_t>(kLostGameMoves + 1));
    const Budget budget{1e9, 2'000'000};
    EXPECT_EQ(Solve(tables[kLosingMove - 1], budget).verdict, Verdict::Winnable);
    // Unwinnable is a proof, unlike Unknown, so the search has to come to its end within the
    // 2'000'000 positions.
    EXPECT_EQ(Solve(tables[kLosingMove], budget).verdict, Verdict::Unwinnable);
    // The history leaves the game as it was.
    EXPECT_EQ(table.engine.MoveCount(), kLostGameMoves);
    EXPECT_EQ(table.engine.UndoCount(), 0);
}

TEST(GameAnalysis, FindsTheLosingMoveAndAWinFromTheTableBeforeIt) {
    Table table;
    PlayLostGame(table.engine);
    const HistoryAnalysis analysis = AnalyseGame(table.engine.Core(), SmallBudget());
    EXPECT_EQ(analysis.verdict, HistoryVerdict::LostAt);
    // Move n loses when the table after n - 1 moves can be won and the table after n can't: here 3
    // and 4, with nothing unproven between.
    EXPECT_EQ(analysis.lostAt, kLosingMove);
    EXPECT_EQ(analysis.lastWinnable, kLosingMove - 1);
    EXPECT_EQ(analysis.firstLost, kLosingMove);
    EXPECT_EQ(analysis.moves, kLostGameMoves);

    // A copy to play on: the engine's own game keeps all six moves, and the copy's history is
    // compared with it below.
    TGameCore game = table.engine.Core();
    ASSERT_TRUE(PlayLineFrom(game, analysis.lastWinnable, analysis.line));
    EXPECT_TRUE(game.CheckGame());
    // The game's own moves up to there are kept.
    for (int i = 0; i < analysis.lastWinnable; ++i)
        EXPECT_EQ(game.History()[static_cast<size_t>(i)],
                  table.engine.History()[static_cast<size_t>(i)]);
}

TEST(GameAnalysis, SaysAGameIsStillWinnableNeverWinnableOrWhatItCouldNotProve) {
    struct Case {
        const char* name;
        int played;
        // Starts at the table after move 4 and then makes moves 5 and 6, so the history holds two
        // moves and its first table, number 0, is lost already.
        bool fromTheLoss;
        uint64_t nodes;
        HistoryVerdict verdict;
        int lastWinnable;
        // One past the last table when none is proven lost: three moves have tables 0 to 3, which
        // gives 4, and six moves give 7.
        int firstLost;
    };
    const Case cases[] = {
        {"before the loss", kLosingMove - 1, false, 2'000'000, HistoryVerdict::StillWinnable,
         kLosingMove - 1, kLosingMove},
        {"a table lost from the start", kLostGameMoves, true, 2'000'000,
         HistoryVerdict::NeverWinnable, -1, 0},
        {"no positions to look with", kLostGameMoves, false, 1000, HistoryVerdict::Unknown, -1,
         kLostGameMoves + 1},
    };
    for (const Case& c : cases) {
        Table table;
        PlayLostGame(table.engine, c.played, c.fromTheLoss);
        AnalysisBudget budget = SmallBudget();
        budget.nodes = c.nodes;
        const HistoryAnalysis analysis = AnalyseGame(table.engine.Core(), budget);
        EXPECT_EQ(analysis.verdict, c.verdict) << c.name;
        EXPECT_EQ(analysis.lastWinnable, c.lastWinnable) << c.name;
        EXPECT_EQ(analysis.firstLost, c.firstLost) << c.name;
        // The limit is for the whole analysis, not for each table, and holds even where it is
        // below `probeNodes`, as 1000 is.
        EXPECT_LE(analysis.nodes, c.nodes) << c.name;
    }
}

TEST(GameAnalysis, ACancelledAnalysisStopsAtOnceAndClaimsNothing) {
    Table table;
    table.engine.DealNumbered(7);
    // Declared ahead of the budget, which keeps its address: the flag has to live as long as the
    // analysis may read it.
    const std::atomic<bool> cancelled{true};
    AnalysisBudget budget;
    budget.cancel = &cancelled;
    const HistoryAnalysis analysis = AnalyseGame(table.engine.Core(), budget);
    EXPECT_TRUE(analysis.cancelled);
    EXPECT_EQ(analysis.verdict, HistoryVerdict::Unknown);
    EXPECT_EQ(analysis.lastWinnable, -1);
}

TEST(GameAnalysis, TheToolNamesTheLosingMoveInTheHintsWords) {
    struct Case {
        int played;
        bool fromTheLoss;
        uint64_t nodes;
        // Move 4 takes two cards from column 9 to the empty column 2, and the words name the
        // higher one, the two of clubs, and the count.
        const char* firstLine;
        // True for the lost game too: there is a win from the table before move 4, while a table
        // lost from the start has none.
        bool win;  // a game with a win is written
    };
    const Case cases[] = {
        {kLostGameMoves, false, 2'000'000,
         "lost at move 4: положи двойку треф в пустой столбец 2 (2 карты)", true},
        {kLosingMove - 1, false, 2'000'000, "still winnable", true},
        {kLostGameMoves, true, 2'000'000, "never winnable", false},
        {kLostGameMoves, false, 1000, "unknown: no win found, no table proven lost", false},
    };
    for (const Case& c : cases) {
        Table table;
        PlayLostGame(table.engine, c.played, c.fromTheLoss);
        std::ostringstream out;
        std::ostringstream err;
        AnalysisBudget budget = SmallBudget();
        budget.nodes = c.nodes;
        const auto line = tools::AnalyseAndTell(table.engine.Core(), budget, out, err);
        EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.firstLine);
        EXPECT_EQ(line.has_value(), c.win) << c.firstLine;
        EXPECT_EQ(err.str(), "");
    }
}

TEST(GameAnalysis, TheToolAnalysesASavedGameAndWritesItsWinAsAGameThatReplaysToTheWin) {
    // Deal 1 played some way along a win: still winnable, and the file
    // written is the game's own moves followed by a win.
    Table table;
    table.engine.DealNumbered(1);
    const Answer answer = Solve(PositionOf(table.engine), {1e9, 5'000'000});
    ASSERT_EQ(answer.verdict, Verdict::Winnable);
    // Halved in whole numbers: a line of 101 moves is played for 50, which leaves a win to be
    // found from the last table.
    for (size_t i = 0; i < answer.line.size() / 2; ++i)
        ASSERT_TRUE(PlayMove(table.engine, answer.line[i]));
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("tarlen-analyse-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const auto game = dir / "game.sol";
    const auto won = dir / "won.sol";
    {
        const std::vector<uint8_t> bytes = EncodeSavedGame(SavedGameOf(table.engine));
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the tool reads it.
        std::ofstream(game, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const auto run = [](const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = tools::RunSolveTool(args, out, err);
        return std::tuple{status, out.str(), err.str()};
    };
    const auto [status, out, err] =
        run({game.string(), "--analyse", "--out", won.string(), "--nodes", "5000000"});
    EXPECT_EQ(status, tools::kWorkRan) << err;
    // Searching back from position 0 can match at the start alone, so this asks what the output
    // begins with.
    EXPECT_EQ(out.rfind("still winnable\n", 0), 0u) << out;
    std::ifstream file(won, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const std::optional<SavedGame> saved = ReadSavedGame(bytes);
    ASSERT_TRUE(saved.has_value());
    Table replay;
    LoadSaved(replay, *saved);
    EXPECT_TRUE(replay.engine.CheckGame());
    // The win is added to the moves made, with nothing taken back, so the count of undos stays and
    // the game's own moves come first in the history.
    EXPECT_EQ(replay.engine.UndoCount(), table.engine.UndoCount());
    for (size_t i = 0; i < table.engine.History().size(); ++i)
        EXPECT_EQ(replay.engine.History()[i], table.engine.History()[i]);

    // Only a saved game has a history to look through.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--deal", "1", "--analyse"},
          std::vector<std::string>{game.string(), "--analyse", "--hint"}}) {
        // A deal has no moves made yet, and a hint asks something else of the same game; both get
        // the one message.
        const auto [badStatus, badOut, badErr] = run(bad);
        EXPECT_EQ(badStatus, tools::kBadInput);
        EXPECT_NE(badErr.find("--analyse goes with one saved game"), std::string::npos) << badErr;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarlen::solver
