#include "Shuffle.h"

#include <utility>

namespace tarlen {

namespace {

constexpr int kShuffleSwaps = 251;

}  // namespace

// Outputs above the last whole multiple of n are drawn again, so no value is
// favoured.
uint32_t DrawBelow(std::mt19937& random, uint32_t n) {
    const uint64_t range = uint64_t{1} << 32;
    const uint64_t limit = range - range % n;
    uint64_t x = 0;
    do x = static_cast<uint32_t>(random());
    while (x >= limit);
    return static_cast<uint32_t>(x % n);
}

std::array<uint8_t, kCardCount> ShuffledDeal(uint32_t seed) {
    std::array<uint8_t, kCardCount> order{};
    for (int i = 0; i < kCardCount; ++i)
        order[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    std::mt19937 random(seed);
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const uint32_t a = DrawBelow(random, kCardCount);
        const uint32_t b = DrawBelow(random, kCardCount);
        std::swap(order[a], order[b]);
    }
    return order;
}

}  // namespace tarlen
