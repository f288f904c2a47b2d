// "Можно ли выиграть?" against tarlen-solve's two seconds: on the tables of
// played games and on fresh deals, the window's budget in positions
// (WinCheckBudget) should decide every table the tool decides in two
// seconds, and the same way. Prints each table the two answer differently,
// the positions the decided answers took, the longest time and the peak
// memory of the window's searches (the tool's run in a child process of
// their own). A plain program, as the figures wanted are the worst cases:
//   win_check_sweep [FIRST-DEAL [DEALS [EVERY [TABLE-BITS [POSITIONS]]]]]
// (1 12 25 and the window's own table bits and positions by default).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "GameCore.h"
#include "GameLink.h"
#include "PlayedTables.h"
#include "Shuffle.h"
#include "Solver.h"
#include "SolverLink.h"

namespace {

using namespace tarlen::solver;
using Clock = std::chrono::steady_clock;

const char* Name(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::Unwinnable:
            return "unwinnable";
        default:
            return "unknown";
    }
}

// What tarlen-solve TABLE --seconds 2 answers, found in a child process so
// that its memory is not counted as the window's.
Answer ToolAnswer(const Position& table) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
        Budget tool;
        tool.seconds = 2;
        const Answer said = Solve(table, tool);
        const uint64_t sent[2] = {static_cast<uint64_t>(said.verdict), said.nodes};
        (void)!write(pipeEnds[1], sent, sizeof sent);
        _exit(0);
    }
    close(pipeEnds[1]);
    uint64_t got[2] = {static_cast<uint64_t>(Verdict::Unknown), 0};
    (void)!read(pipeEnds[0], got, sizeof got);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    Answer said;
    said.verdict = static_cast<Verdict>(got[0]);
    said.nodes = got[1];
    return said;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t first = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1;
    const int deals = argc > 2 ? std::atoi(argv[2]) : 12;
    const int every = argc > 3 ? std::atoi(argv[3]) : 25;
    std::vector<Position> tables = tarlen::test::PlayedTables(first, deals, every);
    for (int d = 0; d < deals; ++d) {
        tarlen::TGameCore game;
        game.Deal(tarlen::ShuffledDeal(first + static_cast<uint32_t>(d) * 7919u),
                  tarlen::kFourSuits);
        tables.push_back(PositionOf(game));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long tablesMemory = usage.ru_maxrss / 1024;
    Budget window = WinCheckBudget();
    if (argc > 4) window.tableBits = std::atoi(argv[4]);
    if (argc > 5) window.nodes = std::strtoull(argv[5], nullptr, 10);
    int decided = 0, differ = 0, toolUnknown = 0;
    uint64_t mostNodes = 0;
    double longest = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        const Answer said = ToolAnswer(tables[i]);
        const Clock::time_point start = Clock::now();
        const Answer ours = Solve(tables[i], window);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        longest = std::max(longest, seconds);
        if (said.verdict == Verdict::Unknown) {
            ++toolUnknown;
        } else {
            ++decided;
            mostNodes = std::max(mostNodes, said.nodes);
        }
        if (said.verdict != Verdict::Unknown && ours.verdict != said.verdict) {
            ++differ;
            std::printf("table %zu: the tool says %s (%llu positions), the window %s (%llu)\n", i,
                        Name(said.verdict), static_cast<unsigned long long>(said.nodes),
                        Name(ours.verdict), static_cast<unsigned long long>(ours.nodes));
        }
        std::fflush(stdout);
    }
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%zu tables: the tool decided %d in 2 s (at most %llu positions), %d not; the window "
        "answers %d of them otherwise; its longest search %.2f s; its peak memory %ld MB with %d "
        "table bits (%ld MB before it)\n",
        tables.size(), decided, static_cast<unsigned long long>(mostNodes), toolUnknown, differ,
        longest, usage.ru_maxrss / 1024, window.tableBits, tablesMemory);
    return differ == 0 ? 0 : 1;
}
