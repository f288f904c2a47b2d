#pragma once
// Written by tools/fit_learnt.py: not fitted yet.

#include <array>

#include "LearntValue.h"

namespace tarlen::solver {

constexpr std::array<double, kLearntFeatures> kLearntWeights{};

}  // namespace tarlen::solver
