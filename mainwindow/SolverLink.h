#pragma once
// The window's way to the solver: the hint asks the fair player, which sees
// only what the player sees, and winnable deals ask the all-seeing solver.

#include <optional>

#include "FairPlayer.h"
#include "Hint.h"
#include "Solver.h"
#include "WinnableDeals.h"

// How far the all-seeing solver may search one deal before it is passed
// over: counted in positions, not seconds, so a number proven on one machine
// is proven on every other (about five seconds on a busy two-core machine).
constexpr uint64_t kWinnableNodes = 1'500'000;
// Only a guard: a hint takes a fraction of a second.
constexpr double kHintSeconds = 10;

HintSearch SolverHintSearch();
// The budget's positions for one deal, `nodes` of them.
tarlen::solver::Budget WinnableBudget(uint64_t nodes = kWinnableNodes);
DealJudge SolverDealJudge(uint64_t nodes = kWinnableNodes);
