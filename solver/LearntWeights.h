#pragma once
// Written by tools/fit_learnt.py from tables of the fair player's own games
// (300 games, 900 tables, 1174 won of 7200 played on
// from them): the log-odds that it wins, feature by feature (LearntValue.h).

#include <array>

#include "LearntValue.h"

namespace tarlen::solver {

constexpr std::array<double, kLearntFeatures> kLearntWeights{
    -0.07772,  // bias
    -0.30182,  // suits out
    0.58868,   // rows left
    -0.89917,  // face-down (tens)
    0.25263,   // empty columns
    0.02604,   // cleared columns
    0.05998,   // nearly clear
    0.01140,   // in-suit links
    -0.03576,  // natural links
    -0.00065,  // breaks
    0.00048,   // long runs
    -0.19507,  // longest run
    -0.15434,  // kings at base
    -0.19852,  // kings buried
    -0.11295,  // deepest (tens)
    0.09140,   // rows x face-down
    0.48156,   // hand-set value
};

}  // namespace tarlen::solver
