#include "KeptGame.h"

#include <algorithm>

#include "Shuffle.h"

namespace tarlen {

namespace {

void PutUint32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t GetUint32(std::span<const uint8_t> bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
    return value;
}

}  // namespace

std::vector<uint8_t> EncodeKeptGame(const KeptGame& kept) {
    std::vector<uint8_t> bytes = EncodeSavedGame(kept.Game);
    bytes.insert(bytes.end(), kKeptGameTag.begin(), kKeptGameTag.end());
    PutUint32(bytes, kept.DealNumber);
    bytes.push_back(static_cast<uint8_t>(kept.Count));
    PutUint32(bytes, static_cast<uint32_t>(kept.Redo.size()));
    for (const TMoveItem& move : kept.Redo)
        bytes.insert(bytes.end(),
                     {move.MoveType, move.FromPile, move.ToPile, move.Count, move.WasFaceUp});
    return bytes;
}

std::optional<KeptGame> ReadKeptGame(std::span<const uint8_t> bytes) {
    // The moves are tried once, with those waiting, at the end.
    std::optional<SavedGame> game = ParseSavedGame(bytes);
    if (!game) return std::nullopt;
    const size_t at = kSaveHeaderSize + kSaveRecordSize * game->Moves.size();
    if (bytes.size() < at + kKeptTailFixed) return std::nullopt;
    const std::span<const uint8_t> tail = bytes.subspan(at);
    if (!std::equal(kKeptGameTag.begin(), kKeptGameTag.end(), tail.begin())) return std::nullopt;
    KeptGame kept;
    kept.Game = std::move(*game);
    size_t next = kKeptGameTag.size();
    kept.DealNumber = GetUint32(tail, next);
    next += 4;
    // A numbered deal is dealt from its number, and a restart deals it again.
    if (kept.DealNumber != 0 &&
        (kept.DealNumber < kFirstDealNumber || kept.DealNumber > kLastDealNumber ||
         ShuffledDeal(kept.DealNumber) != kept.Game.DealOrder))
        return std::nullopt;
    if (tail[next] > static_cast<uint8_t>(KeptCount::Disowned)) return std::nullopt;
    kept.Count = static_cast<KeptCount>(tail[next++]);
    const uint64_t waiting = GetUint32(tail, next);
    next += 4;
    if (tail.size() != next + waiting * kSaveRecordSize) return std::nullopt;
    for (; next < tail.size(); next += kSaveRecordSize)
        kept.Redo.push_back(
            {tail[next], tail[next + 1], tail[next + 2], tail[next + 3], tail[next + 4]});
    if (!PlaysThrough(kept.Game, kept.Redo)) return std::nullopt;
    return kept;
}

}  // namespace tarlen
