#pragma once
// The game kept over a restart: a saved-game file, so the game can open it
// like any other, followed by what a saved game leaves out: the moves undone
// and waiting for redo, the number of the deal, and how the game counts in
// the statistics. Plain bytes, little-endian, after the last record:
//
//   "Tarlen kept game" (16 bytes), deal number (4), count (1, a KeptCount),
//   redo count (4), then one 5-byte record per move waiting, the next last.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "SaveGame.h"

namespace tarlen {

constexpr std::string_view kKeptGameTag = "Tarlen kept game";
// The tail after the saved game's records, less the moves waiting.
constexpr size_t kKeptTailFixed = kKeptGameTag.size() + 4 + 1 + 4;
// The largest kept game: the largest saved game, and as many moves waiting
// for redo as it could hold. A file of at most this size is read whole.
constexpr size_t kLargestKeptGame =
    kLargestSavedGame + kKeptTailFixed + kSaveRecordSize * kMostSavedMoves;

// How a game counts in the statistics: a loaded game not at all, a dealt one
// as played from its first move on. A game the computer played in or looked
// into (the demonstration, the analysis) is no longer the player's: it counts
// not at all from then on, and its win enters no champions table.
enum class KeptCount : uint8_t { Loaded = 0, Dealt = 1, Played = 2, Disowned = 3 };

struct KeptGame {
    SavedGame Game;
    std::vector<TMoveItem> Redo;  // the next to redo last
    uint32_t DealNumber = 0;
    KeptCount Count = KeptCount::Loaded;
    bool operator==(const KeptGame&) const = default;
};

std::vector<uint8_t> EncodeKeptGame(const KeptGame& kept);
// Whether the file of `kept` is one the reader takes (kLargestKeptGame).
inline bool FitsKeptGame(const KeptGame& kept) {
    return FitsSavedGame(kept.Game) && kept.Redo.size() <= kMostSavedMoves;
}

// The kept game in a file's bytes, or nothing when they are damaged: a saved
// game that cannot be read, no tag after its records, a short or overlong
// tail, a deal number out of range or of another deal, or a move waiting for redo that cannot be
// redone where it would be (tried on a game core of its own).
std::optional<KeptGame> ReadKeptGame(std::span<const uint8_t> bytes);

}  // namespace tarlen
