#pragma once
// The hint's sentence as the window says it, for the command line: the same
// Russian words, which a test keeps in step with the window's.

#include <optional>
#include <string>

#include "Position.h"

namespace tarlen::tools {

// "Совет: ..." for a move, the window's words for no move at all.
std::string HintWords(const std::optional<solver::Move>& move);

}  // namespace tarlen::tools
