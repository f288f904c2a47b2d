#pragma once
// The options word: sixteen on/off options, two of them in use.

#include <cstdint>

constexpr uint16_t kAskBeforeRestart = 1u << 2;  // "Вопрос при рестарте"
constexpr uint16_t kNoSettingsBeforeDeal = 1u << 10;

// Only the low 16 bits of the stored integer are options.
inline uint16_t IntToRules(int32_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
inline int32_t RulesToInt(uint16_t rules) { return rules; }
