#pragma once
// A long game played at random on a headless table, as saved-game bytes: for
// benchmarks of reading and replaying saved games.

#include <cstdint>
#include <vector>

namespace tarlen::test {

// Random legal moves and row deals until `moves` are made or the table is
// stuck, from the deal shuffled with `dealSeed`.
std::vector<uint8_t> RandomSavedGame(int moves, uint32_t dealSeed, uint32_t playSeed);

}  // namespace tarlen::test
