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
// How far "Можно ли выиграть?" searches, in positions, so that an answer is
// the same on any machine: past the 18.7 million the tables that
// `tarlen-solve TABLE --seconds 2` decides take at most, and on every table
// of bench/win_check_sweep it answers as the tool does. The longest search
// takes about six seconds on a busy two-core machine.
constexpr uint64_t kWinCheckNodes = 20'000'000;
// Only a guard, on a machine far slower than any measured; an answer it cuts
// short says the search did not finish, as one out of positions does.
constexpr double kWinCheckSeconds = 60;
// The positions remembered, 2^bits at most (32 MB a search): the sweep
// proves every table lost with them that the tool's 2^24 does.
constexpr int kWinCheckTableBits = 22;
// Only a guard: a hint takes a fraction of a second.
constexpr double kHintSeconds = 10;

HintSearch SolverHintSearch();
// The budget's positions for one deal, `nodes` of them.
tarlen::solver::Budget WinnableBudget(uint64_t nodes = kWinnableNodes);
// The budget of "Можно ли выиграть?".
tarlen::solver::Budget WinCheckBudget();
DealJudge SolverDealJudge(uint64_t nodes = kWinnableNodes);
