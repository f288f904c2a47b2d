#pragma once
// Tables met in played games: the fair player, at a quick setting, plays
// numbered deals, and every so many moves its table is taken, as the
// all-seeing solver knows it. For sweeps of the searches over the tables a
// player leaves in mid-game, which are not the fresh deals they are tuned on.

#include <cstdint>
#include <vector>

#include "Model.h"
#include "Position.h"
#include "SaveGame.h"

namespace tarlen::test {

// The tables after every `every` moves of the games of deals `first` on,
// `deals` of them, dealt in `suits` suits.
std::vector<solver::Position> PlayedTables(uint32_t first, int deals, int every,
                                           int suits = kFourSuits);

// Deal 533888497 after 39 moves of a played game, 20 cards left in the
// stock: a table where the useful moves lead almost nowhere, which once kept
// the all-seeing solver searching for ever.
SavedGame StarvedGame();

}  // namespace tarlen::test
