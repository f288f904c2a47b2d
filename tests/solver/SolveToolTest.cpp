// tarlen-solve's outputs, files and errors.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "EngineLink.h"
#include "FairPlayer.h"
#include "FileSizeLimit.h"
#include "HintPlayer.h"
#include "HintWords.h"
#include "SaveGame.h"
#include "SolveTool.h"
#include "Solver.h"
#include "ToolWords.h"

namespace tarlen::tools {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSolveTool(args, out, err);
    return {status, out.str(), err.str()};
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class SolveToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tarlen-solve-test-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SolveToolTest, BadInputIsRefusedWithAMessageAndStatusTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "nothing to do"},
        {{"--deal", "0"}, "bad deal number: 0"},
        {{"--deal", "1000000000"}, "bad deal number"},
        {{"--deal", "12x"}, "bad deal number"},
        {{"--judge", "5-3"}, "bad range: 5-3"},
        {{"--play", "1-"}, "bad range"},
        {{"--deal", "1", "--seconds", "-1"}, "bad number of seconds"},
        {{"--deal", "1", "--seconds", "nan"}, "bad number of seconds"},
        {{"--deal", "1", "--nodes", "0"}, "bad number of nodes: 0"},
        {{"--play", "1-2", "--nodes", "5"}, "--nodes goes with"},
        {{"--deal"}, "--deal needs a value"},
        {{"--frobnicate"}, "unknown option: --frobnicate"},
        {{"--deal", "1", "--judge", "1-2"}, "one game, deal or range only"},
        {{"--judge", "1-2", "--out", "x.sol"}, "--out goes with one game or deal"},
        {{"--deal", "1", "--out-dir", "d"}, "--out-dir goes with --play"},
        {{"--judge", "1-2", "--hint"}, "--hint goes with one game or deal"},
        {{"--deal", "1", "--hint", "--nodes", "9"}, "--hint takes no --seconds or --nodes"},
        {{"--play", "1-2", "--jobs", "0"}, "bad number of jobs: 0"},
        {{"--deal", "1", "--jobs", "2"}, "--jobs goes with --judge or --play"},
        {{"--deal", "1", "--suits", "3"}, "bad number of suits: 3"},
        {{"game.sol", "--suits", "1"}, "--suits goes with a deal or a range"},
        {{"--judge", "1-2", "--strength"}, "--strength goes with --play or --hint"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kBadInput) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(SolveToolTest, HelpAndVersionAreAnsweredOnTheStandardOutput) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--help"}, "usage: tarlen-solve"},
        {{"--deal", "1", "--help"}, "usage: tarlen-solve"},
        {{"--version"}, "tarlen-solve 1."},
    };
    for (const auto& [args, start] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kWorkRan);
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

TEST_F(SolveToolTest, TheHintIsTheWindowsAndItsMoveIsSavedToFollowOn) {
    // Two hints in a row, the second on the game the first one saved.
    solver::Table table;
    table.engine.DealNumbered(5);
    fs::path game;
    for (int step = 1; step <= 2; ++step) {
        const std::optional<solver::Move> expected =
            solver::SuggestMove(solver::ViewOf(table.engine), solver::TablesOfGame(table.engine));
        ASSERT_TRUE(expected.has_value());
        const fs::path next = dir_ / ("next" + std::to_string(step) + ".sol");
        const ToolRun run = step == 1 ? Tool({"--deal", "5", "--hint", "--out", next.string()})
                                      : Tool({game.string(), "--hint", "--out", next.string()});
        EXPECT_EQ(run.status, kWorkRan) << run.err;
        EXPECT_EQ(run.out, HintWords(expected, table.engine.Piles()) + "\n");
        EXPECT_EQ(run.out.rfind("Совет: ", 0), 0u) << run.out;

        ASSERT_TRUE(solver::PlayMove(table.engine, *expected));
        const std::optional<SavedGame> saved = ReadSavedGame(ReadBytes(next));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(*saved, SavedGameOf(table.engine));
        game = next;
    }
    // Without --out it only speaks.
    const ToolRun run = Tool({game.string(), "--hint"});
    EXPECT_EQ(run.status, kWorkRan);
    EXPECT_EQ(run.out.rfind("Совет: ", 0), 0u) << run.out;
}

TEST_F(SolveToolTest, AGameThatCannotBeWrittenLeavesTheOldFileAndSaysWhy) {
    // A full disk: the old file stays whole, and no copy is left beside it.
    const fs::path next = dir_ / "next.sol";
    const std::vector<uint8_t> old{'o', 'l', 'd'};
    WriteBytes(next, old);
    ToolRun run;
    {
        const FileSizeLimit fullDisk(100);
        run = Tool({"--deal", "5", "--hint", "--out", next.string()});
    }
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.err.find("cannot write " + next.string() + ": " + std::strerror(EFBIG)),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(next), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A folder where the file would go is never replaced.
    const fs::path folder = dir_ / "folder.sol";
    fs::create_directory(folder);
    run = Tool({"--deal", "5", "--hint", "--out", folder.string()});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.err.find("cannot write " + folder.string()), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SolveToolTest, ADamagedOrMissingSavedGameGetsTheGamesMessage) {
    const fs::path damaged = dir_ / "damaged.sol";
    WriteBytes(damaged, std::vector<uint8_t>(200, 7));
    for (const fs::path& path : {damaged, dir_ / "missing.sol", dir_}) {
        const ToolRun run = Tool({path.string()});
        EXPECT_EQ(run.status, kBadInput);
        EXPECT_EQ(Tool({path.string(), "--hint"}).status, kBadInput);
        EXPECT_NE(run.err.find(std::string(kSavedGameError)), std::string::npos) << run.err;
    }
}

TEST_F(SolveToolTest, ASavedGameIsJudgedAndItsWinWrittenAsAGameThatReplaysToTheWin) {
    // A saved game a few moves short of the win of deal 1.
    solver::Table table;
    table.engine.DealNumbered(1);
    const solver::Answer answer = solver::Solve(solver::PositionOf(table.engine), {1e9, 5'000'000});
    ASSERT_EQ(answer.verdict, solver::Verdict::Winnable);
    for (size_t i = 0; i + 3 < answer.line.size(); ++i)
        ASSERT_TRUE(solver::PlayMove(table.engine, answer.line[i]));
    const fs::path game = dir_ / "game.sol";
    WriteBytes(game, EncodeSavedGame(SavedGameOf(table.engine)));

    const fs::path won = dir_ / "won.sol";
    const ToolRun run = Tool({game.string(), "--out", won.string(), "--seconds", "5"});
    EXPECT_EQ(run.status, kWorkRan) << run.err;
    EXPECT_EQ(run.out.rfind("winnable ", 0), 0u) << run.out;

    const std::optional<SavedGame> saved = ReadSavedGame(ReadBytes(won));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->DealOrder, table.engine.DealOrder());
    solver::Table replay;
    solver::LoadSaved(replay, *saved);
    EXPECT_TRUE(replay.engine.CheckGame());
    EXPECT_TRUE(replay.engine.RedoList().empty());
}

TEST_F(SolveToolTest, ADealOfFewerSuitsIsSolvedAndItsWinSavedInThoseSuits) {
    for (const char* suits : {"1", "2"}) {
        SCOPED_TRACE(suits);
        const fs::path won = dir_ / (std::string("won") + suits + ".sol");
        const ToolRun run =
            Tool({"--deal", "5", "--suits", suits, "--out", won.string(), "--nodes", "2000000"});
        ASSERT_EQ(run.status, kWorkRan) << run.err;
        ASSERT_EQ(run.out.rfind("winnable ", 0), 0u) << run.out;
        const std::optional<SavedGame> saved = ReadSavedGame(ReadBytes(won));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Suits, suits[0] - '0');
        solver::Table replay;
        solver::LoadSaved(replay, *saved);
        EXPECT_EQ(replay.engine.Suits(), suits[0] - '0');
        EXPECT_TRUE(replay.engine.CheckGame());
    }
}

// The output without the times it took.
std::string Untimed(const std::string& text) {
    std::string untimed;
    bool inTime = false;
    for (char c : text) {
        inTime = (inTime || c == '(') && c != ')';
        if (!inTime && c != ')') untimed += c;
    }
    return untimed;
}

TEST_F(SolveToolTest, ARangeIsJudgedDealByDealWithASummaryTheSameOnAnyNumberOfThreads) {
    const ToolRun run = Tool({"--judge", "1-5", "--nodes", "20000", "--jobs", "1"});
    EXPECT_EQ(run.status, kWorkRan);
    for (int deal = 1; deal <= 5; ++deal)
        EXPECT_NE(run.out.find("deal " + std::to_string(deal) + ": "), std::string::npos);
    EXPECT_NE(run.out.find(" of 5\n"), std::string::npos) << run.out;
    for (const char* jobs : {"2", "3"}) {
        const ToolRun shared = Tool({"--judge", "1-5", "--nodes", "20000", "--jobs", jobs});
        EXPECT_EQ(Untimed(shared.out), Untimed(run.out)) << jobs << " threads";
    }
}

TEST_F(SolveToolTest, AnUnknownAnswerWritesNoFile) {
    const fs::path won = dir_ / "won.sol";
    const ToolRun run = Tool({"--deal", "2", "--seconds", "0.001", "--out", won.string()});
    EXPECT_EQ(run.status, kWorkRan);
    EXPECT_EQ(run.out, "unknown\n");
    EXPECT_FALSE(fs::exists(won));
}

// A person reads the usage and the errors in the desktop's language; a
// script reads the results in English whatever the language.
TEST_F(SolveToolTest, MessagesFollowTheDesktopsLanguageAndResultsStayEnglish) {
    UseLanguage({"ru_RU"});
    const ToolRun bad = Tool({"--deal", "0"});
    const fs::path won = dir_ / "won.sol";
    const ToolRun unknown = Tool({"--deal", "2", "--seconds", "0.001", "--out", won.string()});
    const ToolRun range = Tool({"--judge", "1-1", "--nodes", "1"});
    UseLanguage({"ja_JP", "ko"});  // none the game speaks: English
    const ToolRun english = Tool({"--deal", "0"});
    UseLanguage({});

    EXPECT_NE(bad.err.find("tarlen-solve: неверный номер расклада: 0\n"), std::string::npos)
        << bad.err;
    EXPECT_NE(bad.err.find("вызов: tarlen-solve"), std::string::npos);
    EXPECT_EQ(unknown.out, "unknown\n");
    EXPECT_EQ(range.out.substr(0, range.out.find(" (")), "deal 1: unknown");
    EXPECT_NE(range.out.find("0 winnable, 0 unwinnable, 1 unknown of 1\n"), std::string::npos);
    EXPECT_NE(english.err.find("tarlen-solve: bad deal number: 0\nusage:"), std::string::npos)
        << english.err;
}

}  // namespace
}  // namespace tarlen::tools
