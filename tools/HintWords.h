#pragma once
// The hint's sentence as the window says it, for the command line: the same
// Russian words, which a test keeps in step with the window's.

#include <optional>
#include <string>

#include "Engine.h"
#include "Position.h"

namespace tarlen::tools {

// "Совет: ..." for a move on `piles` (the table it is meant for), the
// window's words for no move at all, and nothing for a move that does not
// fit the table.
std::string HintWords(const std::optional<solver::Move>& move, const TPiles& piles);

}  // namespace tarlen::tools
