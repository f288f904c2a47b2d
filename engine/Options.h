#pragma once
// The options word: sixteen on/off options, two of them in use.

#include <cstdint>

namespace tarlen {

// Ask "Sure ?" before a game in progress is replaced ("Вопрос при рестарте").
constexpr uint16_t kAskBeforeRestart = 1u << 2;
// Deal at once, without the settings dialog first.
constexpr uint16_t kNoSettingsBeforeDeal = 1u << 10;
// The word a first start has: bits 0, 1, 2, 3, 5, 6 and 8. Only bit 2 of those is
// read today; the others are kept as players' files have always held them, so
// a file written by an older version reads back bit for bit. Bit 10 is clear,
// so a new player sees the settings dialog before the first deal.
constexpr uint16_t kDefaultRules = 367;

// Only the low 16 bits of the stored integer are options.
inline uint16_t IntToRules(int32_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
inline int32_t RulesToInt(uint16_t rules) { return rules; }

}  // namespace tarlen
