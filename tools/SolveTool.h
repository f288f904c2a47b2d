#pragma once
// tarlen-solve: judges saved games and numbered deals with the all-seeing
// solver, and lets the fair player play ranges of numbered deals.

#include <iosfwd>
#include <string>
#include <vector>

namespace tarlen::tools {

constexpr int kWorkRan = 0;
constexpr int kFailed = 1;  // the work could not be done (a file not written)
constexpr int kBadInput = 2;

// Runs the tool on `args` (without the program name); results go to `out`,
// messages to `err`. Returns the exit status.
int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarlen::tools
