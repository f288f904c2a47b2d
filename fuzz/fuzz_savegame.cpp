// Arbitrary bytes as a saved game: reading must never crash, and whatever it
// accepts must load, replay and write back to a file that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "GameCore.h"
#include "SaveGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarlen;
    const std::optional<SavedGame> game = ReadSavedGame({data, size});
    if (!game) return 0;
    if (game->UndoCount < 0) std::abort();  // no game counts undos below zero

    TGameCore core;
    if (!core.Load(*game) || !core.RedoAll()) std::abort();
    if (core.History().size() != game->Moves.size()) std::abort();
    const std::optional<SavedGame> again = ReadSavedGame(EncodeSavedGame(SavedGameOf(core)));
    if (!again || again->DealOrder != game->DealOrder || again->Moves.size() != game->Moves.size())
        std::abort();
    return 0;
}
