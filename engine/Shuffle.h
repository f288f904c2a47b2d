#pragma once
// The game's shuffle with a random source whose every output is fixed by the
// language (std::mt19937 and a bounded draw of our own), so a seed, and with
// it a deal number, gives the same deal with any compiler and library.

#include <array>
#include <cstdint>
#include <random>

#include "Model.h"

namespace tarlen {

constexpr uint32_t kFirstDealNumber = 1;
constexpr uint32_t kLastDealNumber = 999'999'999;

// A uniform draw from 0..n-1 (n > 0).
uint32_t DrawBelow(std::mt19937& random, uint32_t n);

// The card numbers 1..104 in dealing order: 251 exchanges of two uniformly
// drawn places, as the game has always shuffled.
std::array<uint8_t, kCardCount> ShuffledDeal(uint32_t seed);

}  // namespace tarlen
