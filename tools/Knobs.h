#pragma once
// The fair player's knobs by name, for the study and data tools.

#include <charconv>
#include <string>

#include "FairPlayer.h"

namespace tarlen::tools {

inline bool ParseNumber(const std::string& word, uint64_t& value) {
    const auto [at, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && at == word.data() + word.size() && !word.empty();
}

// Sets the knob called `name`; false for a name it does not know.
inline bool SetKnob(solver::FairSettings& settings, const std::string& name, uint64_t value) {
    if (name == "--plan")
        settings.planNodes = value;
    else if (name == "--candidates")
        settings.candidates = value;
    else if (name == "--samples")
        settings.samples = static_cast<int>(value);
    else if (name == "--rollout-nodes")
        settings.rolloutNodes = value;
    else if (name == "--steps")
        settings.rolloutSteps = static_cast<int>(value);
    else if (name == "--after-deal")
        settings.afterDealSteps = static_cast<int>(value);
    else if (name == "--last-nodes")
        settings.lastNodes = value;
    else if (name == "--guard")
        settings.guardPercent = static_cast<int>(value);
    else if (name == "--learnt")
        settings.learnt = value != 0;
    else
        return false;
    return true;
}

constexpr const char* kKnobUsage =
    "       [--plan N] [--candidates N] [--samples N] [--rollout-nodes N] [--steps N]\n"
    "       [--after-deal N] [--last-nodes N] [--guard PERCENT] [--learnt 0|1]\n";

}  // namespace tarlen::tools
