#pragma once
// Written by tools/fit_value.py from the fair player's own games
// (160 games, 20 won, 20904 tables): the chance that it
// wins from a table, as log-odds of its FairValue and the rows left.

namespace tarlen::solver {

constexpr double kChancePerValue = 0.8154;
constexpr double kChancePerRow = 1.1752;
constexpr double kChanceBias = -4.0748;

}  // namespace tarlen::solver
