// The analysis of lost games against the clock: every game in a folder that
// `tarlen-solve --play FIRST-LAST --out-dir DIR` wrote and that the fair
// player lost within 250 moves is analysed with the window's budget, in
// positions, on two threads; each game's verdict, positions and seconds are
// printed, then the distribution of the seconds. A plain program, as the
// figures wanted are the worst cases and the share under ten seconds:
//   analysis_sweep DIR [PROBE-POSITIONS [POSITIONS]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameAnalysis.h"
#include "GameCore.h"
#include "GameLink.h"
#include "SaveGame.h"

namespace {

using namespace tarlen::solver;
using Clock = std::chrono::steady_clock;

constexpr int kLongestGame = 250;

const char* Name(HistoryVerdict verdict) {
    switch (verdict) {
        case HistoryVerdict::StillWinnable:
            return "still winnable";
        case HistoryVerdict::LostAt:
            return "lost at";
        case HistoryVerdict::NeverWinnable:
            return "never winnable";
        default:
            return "unknown";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: analysis_sweep DIR [PROBE-POSITIONS [POSITIONS]]\n");
        return 2;
    }
    AnalysisBudget budget;
    if (argc > 2) budget.probeNodes = std::strtoull(argv[2], nullptr, 10);
    if (argc > 3) budget.nodes = std::strtoull(argv[3], nullptr, 10);
    budget.seconds = 1e9;  // the positions alone bound it, as in the window
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().extension() == ".SOL") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<double> times;
    int counts[4] = {};
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const auto saved = tarlen::ReadSavedGame(bytes);
        if (!saved) continue;
        tarlen::TGameCore game;
        LoadSaved(game, *saved);
        if (game.CheckGame() || game.MoveCount() > kLongestGame) continue;
        const auto start = Clock::now();
        const HistoryAnalysis analysis = AnalyseGame(game, budget);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        times.push_back(seconds);
        ++counts[static_cast<int>(analysis.verdict)];
        std::printf("%s: %d moves, %s %d (won to %d, lost from %d), %llu positions, %.2f s\n",
                    file.filename().c_str(), analysis.moves, Name(analysis.verdict),
                    analysis.lostAt, analysis.lastWinnable, analysis.firstLost,
                    static_cast<unsigned long long>(analysis.nodes), seconds);
        std::fflush(stdout);
    }
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<size_t>(share * times.size()))];
    };
    std::printf(
        "%zu lost games: %d still winnable, %d lost at a move, %d never winnable, %d unknown\n"
        "seconds: median %.2f, 90%% %.2f, 95%% %.2f, longest %.2f; %zu over 10 s\n",
        times.size(), counts[0], counts[1], counts[2], counts[3], at(0.5), at(0.9), at(0.95),
        times.back(), static_cast<size_t>(std::count_if(times.begin(), times.end(), [](double s) {
            return s > 10;
        })));
    return 0;
}
