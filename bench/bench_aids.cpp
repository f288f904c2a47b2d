// What the player waits for: a hint on a fresh deal (the fair player's move
// from the table as seen) and a winnable deal (numbers drawn until the
// all-seeing solver proves one within the window's budget).

#include <benchmark/benchmark.h>

#include <random>

#include "EngineLink.h"
#include "Shuffle.h"
#include "SolverLink.h"

namespace {

using namespace tarlen::solver;

void BM_HintOnAFreshDeal(benchmark::State& state) {
    uint32_t number = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Table table;
        table.engine.DealNumbered(number++);
        state.ResumeTiming();
        const std::atomic<bool> never{false};
        benchmark::DoNotOptimize(SolverHintSearch()(table.engine)(never));
    }
}
BENCHMARK(BM_HintOnAFreshDeal)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WinnableDeal(benchmark::State& state) {
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> draw(tarlen::kFirstDealNumber, tarlen::kLastDealNumber);
    const DealJudge judge = SolverDealJudge();
    const std::atomic<bool> never{false};
    int tried = 0, found = 0;
    for (auto _ : state) {
        for (int i = 0; i < TWinnableDeals::kTries; ++i) {
            ++tried;
            if (judge(draw(random), static_cast<int>(state.range(0)), never)) {
                ++found;
                break;
            }
        }
    }
    state.counters["numbers_tried_per_deal"] = found ? double(tried) / found : 0.0;
}
// By the suits the deals are dealt in: four, two, one.
BENCHMARK(BM_WinnableDeal)->Arg(4)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
