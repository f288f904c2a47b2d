#include "SaveGame.h"

#include <algorithm>

#include "GameCore.h"

namespace tarlen {

namespace {

constexpr size_t kTerminatorAt = 44;
constexpr size_t kDealAt = 45;
constexpr size_t kMoveCountAt = 152;
constexpr size_t kUndoCountAt = 156;
constexpr size_t kSuitRunAt = 160;

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(std::span<const uint8_t> bytes, size_t at) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) bits |= uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<int32_t>(bits);
}

// The signature names the suits, in the order of kSuitCounts; four-suit
// files are as they always were.
constexpr std::array<std::string_view, kSuitCounts.size()> kSignatures{
    kSaveSignatureOneSuit, kSaveSignatureTwoSuits, kSaveSignature};

std::string_view SignatureOf(int suits) {
    return kSignatures[static_cast<size_t>(SuitCountIndex(suits))];
}

}  // namespace

bool PlaysThrough(const SavedGame& game, const std::vector<TMoveItem>& redo) {
    // Put back as a kept game is, the game's moves replayed at once; then
    // every move waiting is redone in turn.
    TGameCore scratch;
    if (!scratch.Resume(game, redo)) return false;
    return scratch.RedoAll();
}

bool IsDealOrder(const std::array<uint8_t, kCardCount>& deal) {
    std::array<bool, kCardCount + 1> seen{};
    for (uint8_t number : deal) {
        if (number < 1 || number > kCardCount || seen[number]) return false;
        seen[number] = true;
    }
    return true;
}

SavedGame SavedGameOf(const TGameCore& core) {
    SavedGame game;
    game.DealOrder = core.DealOrder();
    game.Suits = static_cast<uint8_t>(core.Suits());
    game.UndoCount = core.UndoCount();
    game.SuitRun = core.SuitRun();
    game.Moves = core.History();
    return game;
}

std::vector<uint8_t> EncodeSavedGame(const SavedGame& game) {
    std::vector<uint8_t> bytes(kSaveHeaderSize + kSaveRecordSize * game.Moves.size(), 0);
    const std::string_view signature = SignatureOf(game.Suits);
    std::copy(signature.begin(), signature.end(), bytes.begin());
    bytes[kTerminatorAt] = 0;
    std::copy(game.DealOrder.begin(), game.DealOrder.end(), bytes.begin() + kDealAt);
    PutInt32(bytes, kMoveCountAt, static_cast<int32_t>(game.Moves.size()));
    PutInt32(bytes, kUndoCountAt, game.UndoCount);
    PutInt32(bytes, kSuitRunAt, game.SuitRun);
    size_t at = kSaveHeaderSize;
    for (const TMoveItem& move : game.Moves) {
        for (uint8_t byte : {move.MoveType, move.FromPile, move.ToPile, move.Count, move.WasFaceUp})
            bytes[at++] = byte;
    }
    return bytes;
}

std::optional<SavedGame> ReadSavedGame(std::span<const uint8_t> bytes) {
    std::optional<SavedGame> game = ParseSavedGame(bytes);
    if (game && !PlaysThrough(*game)) return std::nullopt;
    return game;
}

std::optional<SavedGame> ParseSavedGame(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSaveHeaderSize) return std::nullopt;
    // The signature is read as text up to its first zero byte, so a zero
    // inside it fails as surely as a wrong letter.
    int suits = 0;
    for (int n : kSuitCounts) {
        const std::string_view signature = SignatureOf(n);
        if (std::equal(signature.begin(), signature.end(), bytes.begin())) suits = n;
    }
    if (suits == 0 || bytes[kTerminatorAt] != 0) return std::nullopt;
    const int32_t moves = GetInt32(bytes, kMoveCountAt);
    if (moves < 0) return std::nullopt;
    const uint64_t needed = kSaveHeaderSize + uint64_t{kSaveRecordSize} * uint64_t(moves);
    if (bytes.size() < needed) return std::nullopt;

    SavedGame game;
    game.Suits = static_cast<uint8_t>(suits);
    std::copy_n(bytes.begin() + kDealAt, kCardCount, game.DealOrder.begin());
    if (!IsDealOrder(game.DealOrder)) return std::nullopt;
    game.UndoCount = GetInt32(bytes, kUndoCountAt);
    if (game.UndoCount < 0) return std::nullopt;  // undos only add to it
    game.SuitRun = bytes[kSuitRunAt];             // the lowest byte of a little-endian int
    game.Moves.reserve(static_cast<size_t>(moves));
    for (size_t at = kSaveHeaderSize; at < needed; at += kSaveRecordSize)
        game.Moves.push_back(
            {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3], bytes[at + 4]});
    return game;
}

}  // namespace tarlen
