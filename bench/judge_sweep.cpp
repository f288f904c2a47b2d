// Every search against its clock, on the tables of played games: the
// all-seeing judge and the hint, each given a few time budgets, and the
// longest answer against the time asked. A plain program, as the figure
// wanted is the worst case, not a mean:
//   judge_sweep [FIRST-DEAL [DEALS [EVERY]]]   (1 40 5 by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "FairPlayer.h"
#include "HintPlayer.h"
#include "PlayedTables.h"
#include "Solver.h"

namespace {

using namespace tarlen::solver;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a player would see of `position`: the view the hint is given.
TableView SeenOf(const Position& position) {
    TableView view;
    for (int c = 0; c < kColumns; ++c) {
        const Column& column = position.columns[static_cast<size_t>(c)];
        SeenColumn& seen = view.columns[static_cast<size_t>(c)];
        seen.down = column.down;
        seen.up.assign(column.cards.begin() + column.down, column.cards.begin() + column.size);
    }
    view.stockCards = position.stockSize;
    view.suitsOut.assign(position.suitsOut, 1);
    return view;
}

}  // namespace

int main(int argc, char** argv) {
    const auto first = static_cast<uint32_t>(argc > 1 ? std::atoi(argv[1]) : 1);
    const int deals = argc > 2 ? std::atoi(argv[2]) : 40;
    const int every = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::vector<Position> tables = tarlen::test::PlayedTables(first, deals, every);
    std::printf("%zu tables from deals %u-%u, one every %d moves\n", tables.size(), first,
                first + static_cast<uint32_t>(deals) - 1, every);
    for (const double asked : {0.05, 0.2, 1.0}) {
        double longest = 0;
        int winnable = 0, lost = 0;
        for (const Position& table : tables) {
            const Clock::time_point start = Clock::now();
            const Verdict verdict = Solve(table, Budget{asked}).verdict;
            longest = std::max(longest, SecondsSince(start));
            winnable += verdict == Verdict::Winnable;
            lost += verdict == Verdict::Unwinnable;
        }
        std::printf("judge, %.2f s asked: longest %.3f s (%.2f times); %d winnable, %d lost\n",
                    asked, longest, longest / asked, winnable, lost);
    }
    for (const double asked : {0.01, 0.05}) {
        double longest = 0;
        for (const Position& table : tables) {
            const Clock::time_point start = Clock::now();
            SuggestMove(SeenOf(table), {}, HintSettings(), Halt(asked));
            longest = std::max(longest, SecondsSince(start));
        }
        std::printf("hint, %.2f s asked: longest %.3f s (%.2f times)\n", asked, longest,
                    longest / asked);
    }
    return 0;
}
