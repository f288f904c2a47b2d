// The all-seeing solver over a fixed set of numbered deals (share decided,
// time per deal) on one thread and on two, the fair player's time per game,
// and the hint's time on a fresh deal and in mid-game (the slowest too,
// since the window waits for each; on the two-core development machine,
// deals 1-20: 0.04 s a hint on a fresh deal, 0.13 s the slowest; 0.15 s
// after 80 moves, 0.40 s the slowest). The deal range and the budget come
// from the environment, so that a long measurement can be run by hand:
// TARLEN_BENCH_DEALS=1-100 TARLEN_BENCH_SECONDS=10, with
// TARLEN_BENCH_NODES=20000000 for a bound that is the same on any machine
// (deals 1001-1033 at that bound: 17.7 s on one thread, 12.0 s on two).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "FairPlayer.h"
#include "GameLink.h"
#include "HintPlayer.h"
#include "Shuffle.h"
#include "Solver.h"

namespace {

using namespace tarlen::solver;
using tarlen::TGameCore;

// Deal `number` of four suits.
TGameCore Dealt(uint32_t number) {
    TGameCore game;
    game.Deal(tarlen::ShuffledDeal(number), tarlen::kFourSuits);
    return game;
}

struct Range {
    uint32_t first = 1;
    uint32_t last = 10;
};

Range DealsFromEnvironment(Range fallback) {
    const char* text = std::getenv("TARLEN_BENCH_DEALS");
    if (text == nullptr) return fallback;
    const std::string range = text;
    const size_t dash = range.find('-');
    Range deals;
    deals.first = static_cast<uint32_t>(std::stoul(range.substr(0, dash)));
    deals.last = dash == std::string::npos
                     ? deals.first
                     : static_cast<uint32_t>(std::stoul(range.substr(dash + 1)));
    return deals;
}

double SecondsFromEnvironment(double fallback) {
    const char* text = std::getenv("TARLEN_BENCH_SECONDS");
    return text == nullptr ? fallback : std::stod(text);
}

uint64_t NodesFromEnvironment() {
    const char* text = std::getenv("TARLEN_BENCH_NODES");
    return text == nullptr ? UINT64_MAX : std::stoull(text);
}

void BM_JudgeDeals(benchmark::State& state) {
    const Range deals = DealsFromEnvironment({1, 10});
    const double seconds = SecondsFromEnvironment(2.0);
    const uint64_t nodes = NodesFromEnvironment();
    int decided = 0;
    int winnable = 0;
    int total = 0;
    for (auto _ : state) {
        decided = winnable = total = 0;
        for (uint32_t number = deals.first; number <= deals.last; ++number) {
            TGameCore game = Dealt(number);
            Budget budget{seconds, nodes};
            budget.threads = static_cast<int>(state.range(0));
            const Answer answer = Solve(PositionOf(game), budget);
            bool won = answer.verdict == Verdict::Winnable;
            for (const Move& move : answer.line) won = won && PlayMove(game, move);
            won = won && game.CheckGame();
            winnable += won;
            decided += won || answer.verdict == Verdict::Unwinnable;
            ++total;
        }
    }
    state.counters["deals"] = total;
    state.counters["decided_pct"] = 100.0 * decided / total;
    state.counters["winnable"] = winnable;
    state.counters["s_per_deal"] = benchmark::Counter(
        total, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JudgeDeals)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_FairGames(benchmark::State& state) {
    const Range deals = DealsFromEnvironment({1, 3});
    int won = 0;
    int games = 0;
    for (auto _ : state) {
        won = games = 0;
        for (uint32_t number = deals.first; number <= deals.last; ++number) {
            TGameCore game = Dealt(number);
            FairPlayer player(number);
            won += PlayFair(game, player).won;
            ++games;
        }
    }
    state.counters["games"] = games;
    state.counters["won_pct"] = 100.0 * won / games;
    state.counters["s_per_game"] = benchmark::Counter(
        games, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FairGames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The hint's time on the tables of each deal after `moves` moves of the
// fair player (0: the fresh deal), at `settings`.
void HintTimes(benchmark::State& state, int moves, const FairSettings& settings = HintSettings()) {
    const Range deals = DealsFromEnvironment({1, 20});
    std::vector<std::pair<TableView, SeenTables>> tables;
    for (uint32_t number = deals.first; number <= deals.last; ++number) {
        TGameCore game = Dealt(number);
        FairPlayer player(number);
        PlayFair(game, player, moves);
        if (game.CheckGame()) continue;
        tables.emplace_back(ViewOf(game), TablesOfGame(game));
    }
    double slowest = 0;
    for (auto _ : state) {
        for (const auto& [view, met] : tables) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SuggestMove(view, met, settings));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, seconds);
        }
    }
    state.counters["tables"] = static_cast<double>(tables.size());
    state.counters["s_per_hint"] = benchmark::Counter(
        static_cast<double>(tables.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["slowest_s"] = slowest;
}

void BM_HintFreshDeal(benchmark::State& state) { HintTimes(state, 0); }
BENCHMARK(BM_HintFreshDeal)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_HintMidGame(benchmark::State& state) { HintTimes(state, 80); }
BENCHMARK(BM_HintMidGame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A move of the stronger player the demonstration shows.
void BM_StrongMidGame(benchmark::State& state) { HintTimes(state, 80, StrongSettings()); }
BENCHMARK(BM_StrongMidGame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
