// What a saved game costs the engine: the checked read (with its dry-run
// replay on a game core of its own) and the replay on a headless table, for
// a game of 1,000 moves.

#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Headless.h"
#include "RandomGame.h"
#include "SaveGame.h"

namespace {

using namespace tarlen;

const std::vector<uint8_t>& ThousandMoves() {
    static const std::vector<uint8_t> bytes = test::RandomSavedGame(1000, 2024, 7);
    return bytes;
}

void BM_ReadSavedGame(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = ThousandMoves();
    for (auto _ : state) benchmark::DoNotOptimize(ReadSavedGame(bytes));
    state.SetLabel(std::to_string((bytes.size() - kSaveHeaderSize) / kSaveRecordSize) + " moves");
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kMillisecond);

void BM_ReplayOnHeadlessTable(benchmark::State& state) {
    const SavedGame game = *ReadSavedGame(ThousandMoves());
    for (auto _ : state) {
        HeadlessTable<> table;
        table.engine.LoadGame(game);
        ReplaySavedGame(table.engine);
        benchmark::DoNotOptimize(table.engine.MoveCount());
    }
}
BENCHMARK(BM_ReplayOnHeadlessTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
