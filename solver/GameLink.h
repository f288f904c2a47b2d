#pragma once
// Where the solver meets the game: the solver's position of a game core,
// its moves as the core's, played on the core so that the core is the judge
// of each, and a saved game put on a core and replayed.

#include <optional>

#include "GameCore.h"
#include "Position.h"
#include "SaveGame.h"

namespace tarlen::solver {

// The table as the all-seeing solver knows it, face-down cards included.
Position PositionOf(const TGameCore& game);

// `move` as the game plays it on `piles`: a suit goes to the first free
// slot; nothing when no slot is free.
std::optional<TMoveCall> CallOf(const TPiles& piles, const Move& move);

// Plays `move` as the player would; false when the core refused it.
bool PlayMove(TGameCore& game, const Move& move);

// Deals a saved game and replays its moves.
void LoadSaved(TGameCore& game, const SavedGame& saved);

}  // namespace tarlen::solver
