// What a saved game costs the engine: the checked read (with its dry-run
// replay on a table of its own) and the replay on a headless table, for a
// game of 1,000 moves.

#include <benchmark/benchmark.h>

#include <random>

#include "Headless.h"
#include "SaveGame.h"
#include "Unit1.h"

namespace {

using namespace tarlen;

// A game of random legal moves and row deals, `moves` long where the table
// allows it.
std::vector<uint8_t> RandomGame(int moves) {
    HeadlessWindow window;
    TEngine engine(window);
    engine.SaverOff = true;
    engine.NeedLayout = true;
    engine.ShuffleDeck(2024);
    engine.DealMode = 1;
    engine.InitCard();
    std::mt19937 random(7);
    while (engine.MoveCount < moves) {
        struct Drop {
            int column, index, pile;
        };
        std::vector<Drop> drops;
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            for (int i = 0; i < static_cast<int>(engine.Piles[static_cast<size_t>(c)].size()); ++i)
                if (window.Card(engine.Piles[static_cast<size_t>(c)][static_cast<size_t>(i)].Number)
                        .movable)
                    for (const TDropTarget& target : engine.FindTargets(c, i))
                        drops.push_back({c, i, target.Pile});
        const bool canDeal = !engine.Piles[kStock].empty();
        if (canDeal && (drops.empty() || random() % 30 == 0)) {
            engine.Card1Click();
        } else if (!drops.empty()) {
            const Drop& drop = drops[random() % drops.size()];
            engine.MoveColumn(drop.pile > kLastColumn ? 2 : 1, drop.pile, drop.column, drop.index,
                              MoveMode::Play);
        } else {
            break;
        }
    }
    return EncodeSavedGame(SavedGameOf(engine));
}

const std::vector<uint8_t>& ThousandMoves() {
    static const std::vector<uint8_t> bytes = RandomGame(1000);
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
        HeadlessWindow window;
        TEngine engine(window);
        engine.SaverOff = true;
        engine.NeedLayout = true;
        StartSavedGame(engine, game);
        ReplaySavedGame(engine);
        benchmark::DoNotOptimize(engine.MoveCount);
    }
}
BENCHMARK(BM_ReplayOnHeadlessTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
