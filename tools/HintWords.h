#pragma once
// The hint's sentence as the window says it, for the command line: the
// window's own words, always in the game's Russian.

#include <optional>
#include <string>

#include "Engine.h"
#include "Position.h"

namespace tarlen::tools {

// "Совет: ..." for a move on `piles` (the table it is meant for), the
// window's words for no move at all, and nothing for a move that does not
// fit the table; in UTF-8.
std::string HintWords(const std::optional<solver::Move>& move, const TPiles& piles);
// A move of the game named in the same words, without the advice:
// "положи ..." for `move` on `piles`, the table before it.
std::string MoveWords(const TMoveItem& move, const TPiles& piles);

}  // namespace tarlen::tools
