#pragma once
// The saved-game file: a 164-byte header (signature, deal, counters) and one
// 5-byte record per move made, oldest first, little-endian. Reading checks
// everything, replay included (on a game core of its own), before anything
// of the game in progress is touched.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Model.h"

namespace tarlen {

class TGameCore;

constexpr size_t kSaveHeaderSize = 164;
constexpr size_t kSaveRecordSize = 5;
constexpr std::string_view kSaveSignature = "Tarlen Solitare. Recording 2000 Orv Company.";
// A game dealt in one or two suits says so in a signature of its own, of the
// same length: a game of four suits keeps every byte it always had, and a
// reader that knows only four suits refuses the others rather than take their
// cards for others.
constexpr std::string_view kSaveSignatureTwoSuits = "Tarlen Solitare. Two suits 2000 Orv Company.";
constexpr std::string_view kSaveSignatureOneSuit = "Tarlen Solitare. One suit. 2000 Orv Company.";
static_assert(kSaveSignatureTwoSuits.size() == kSaveSignature.size() &&
              kSaveSignatureOneSuit.size() == kSaveSignature.size());
// What the player is told of a saved game that cannot be read.
constexpr std::string_view kSavedGameError = "Incorrect format or error read file";
// Far beyond any game a player makes (a thousand moves take 5 KB); a larger
// file is refused before it is read whole, and no longer game is written.
constexpr size_t kLargestSavedGame = size_t{4} << 20;
constexpr size_t kMostSavedMoves = (kLargestSavedGame - kSaveHeaderSize) / kSaveRecordSize;

struct SavedGame {
    std::array<uint8_t, kCardCount> DealOrder{};
    uint8_t Suits = kFourSuits;  // 1, 2 or 4
    int32_t UndoCount = 0;
    uint8_t SuitRun = 0;
    std::vector<TMoveItem> Moves;
    bool operator==(const SavedGame&) const = default;
};

// Whether `deal` is a permutation of the card numbers 1..104.
bool IsDealOrder(const std::array<uint8_t, kCardCount>& deal);

// The game as a file holds it: the deal, History and the counters.
SavedGame SavedGameOf(const TGameCore& game);
std::vector<uint8_t> EncodeSavedGame(const SavedGame& game);
// Whether the file of `game` is one the reader takes: no more than
// kMostSavedMoves moves.
inline bool FitsSavedGame(const SavedGame& game) { return game.Moves.size() <= kMostSavedMoves; }

// The game in a file's bytes, or nothing when the file is damaged: a wrong
// signature or terminator, a short header, a negative move or undo count,
// fewer records than the count says, a deal that is not a permutation of 1..104,
// or a move that cannot be carried out where the replay meets it (tried on
// a game core of its own, never the player's).
std::optional<SavedGame> ReadSavedGame(std::span<const uint8_t> bytes);
// The same, its moves not yet tried on a table.
std::optional<SavedGame> ParseSavedGame(std::span<const uint8_t> bytes);
// Whether every move of `game` and then every move of `redo` (the next one
// last) can be carried out in turn, on a game core of their own.
bool PlaysThrough(const SavedGame& game, const std::vector<TMoveItem>& redo = {});

}  // namespace tarlen
