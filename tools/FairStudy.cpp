// fair_study FIRST-LAST [--jobs J] [--suits S] [KNOB VALUE]...: the fair
// player's games on a range of numbered deals at any setting of its knobs,
// for studying what buys it strength. Each game's processor time is its
// own thread's, so that a busy machine does not inflate it. Not installed.

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>

#include "DealRange.h"
#include "FairPlayer.h"
#include "GameCore.h"
#include "Knobs.h"
#include "Shuffle.h"

namespace {

using namespace tarlen;
using solver::FairSettings;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Number(const char* text, uint64_t& value) { return tools::ParseNumber(text, value); }

}  // namespace

int main(int argc, char** argv) {
    const std::string usage =
        std::string("usage: fair_study FIRST-LAST [--jobs J] [--suits S]\n") + tools::kKnobUsage;
    uint64_t first = 0;
    uint64_t last = 0;
    if (argc < 2) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    const std::string range(argv[1]);
    const size_t dash = range.find('-');
    if (dash == std::string::npos || !Number(range.substr(0, dash).c_str(), first) ||
        !Number(range.substr(dash + 1).c_str(), last) || first == 0 || first > last) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    uint64_t jobs = 1;
    uint64_t suits = kFourSuits;
    FairSettings settings;
    for (int arg = 2; arg + 1 < argc + 1; arg += 2) {
        uint64_t value = 0;
        const std::string name(argv[arg]);
        const bool known =
            arg + 1 < argc && Number(argv[arg + 1], value) &&
            (name == "--jobs" || name == "--suits" || tools::SetKnob(settings, name, value));
        if (!known) {
            std::fputs(usage.c_str(), stderr);
            return 2;
        }
        if (name == "--jobs") jobs = value;
        if (name == "--suits") suits = value;
    }
    struct Result {
        solver::FairGame game;
        double seconds;
    };
    int won = 0;
    int played = 0;
    double seconds = 0;
    tools::ForEachDeal<Result>(
        static_cast<uint32_t>(first), static_cast<uint32_t>(last), static_cast<int>(jobs),
        [&](uint32_t number) {
            TGameCore game;
            game.Deal(ShuffledDeal(number), static_cast<int>(suits));
            const double start = ThreadSeconds();
            solver::FairPlayer player(number, settings);
            const solver::FairGame fair = solver::PlayFair(game, player);
            return Result{fair, ThreadSeconds() - start};
        },
        [&](uint32_t number, const Result& result) {
            std::printf("deal %u: %s %d moves, %d suits out (%.2f s)\n", number,
                        result.game.won ? "won" : "lost", result.game.moves, result.game.suitsOut,
                        result.seconds);
            std::fflush(stdout);  // a long study's progress shows in its file
            won += result.game.won;
            ++played;
            seconds += result.seconds;
        });
    std::printf("%d won of %d (%.1f%%), %.2f s a game\n", won, played, 100.0 * won / played,
                seconds / played);
}
