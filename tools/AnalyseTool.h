#pragma once
// tarlen-solve GAME.SOL --analyse: where the game was lost, in the words
// the window uses, and a saved game that plays the win from the last table
// that could still be won.

#include <iosfwd>
#include <optional>

#include "GameAnalysis.h"
#include "GameCore.h"
#include "SaveGame.h"

namespace tarlen::tools {

// Prints the verdict on `game`'s history: its first line "still winnable",
// "lost at move N: <the move>", "never winnable" or "unknown: <what was
// proven>". Gives the game's first moves up to the last table known
// winnable followed by a win from there, when there is one.
std::optional<SavedGame> AnalyseAndTell(const TGameCore& game, const solver::AnalysisBudget& budget,
                                        std::ostream& out, std::ostream& err);

}  // namespace tarlen::tools
