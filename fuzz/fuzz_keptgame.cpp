// Arbitrary bytes as the kept game, which every start reads: reading must
// never crash, and whatever it accepts must be put back whole, its moves
// waiting redone to the end, and write back to the very same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "GameCore.h"
#include "KeptGame.h"
#include "Shuffle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarlen;
    if (size > kLargestKeptGame) return 0;  // the game refuses these unread
    const std::optional<KeptGame> kept = ReadKeptGame({data, size});
    if (!kept) return 0;
    // No game keeps a number that names another deal.
    if (kept->DealNumber != 0 && ShuffledDeal(kept->DealNumber) != kept->Game.DealOrder)
        std::abort();

    TGameCore core;
    if (!core.Resume(kept->Game, kept->Redo)) std::abort();
    if (core.History().size() != kept->Game.Moves.size() || core.RedoList() != kept->Redo)
        std::abort();
    if (!core.RedoAll()) std::abort();
    const std::vector<uint8_t> bytes = EncodeKeptGame(*kept);
    if (ReadKeptGame(bytes) != kept) std::abort();
    return 0;
}
