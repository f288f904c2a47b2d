#pragma once
// How good a table is to play on, judged only by what a player sees: the
// look-ahead's value (suits out, face-down cards, worse in a column that is
// nearly clear, long runs of one suit and empty columns), and the chance of
// a win that it and the rows left in the stock stand for, fitted to the fair
// player's own games by tools/fit_value.py.

#include "Position.h"

namespace tarlen::solver {

// The look-ahead's value, in whole numbers that it sums column by column;
// kValueScale of them make the unit the chance of a win is fitted on.
constexpr int kValueScale = 1000;
int ColumnWorth(const Column& column);
int TableWorth(int suitsOut);  // the part that is not the columns'
int FairValue(const Position& position);

// The chance that the fair player wins from the table in a game of `suits`.
double WinChance(const Position& position, int suits);

}  // namespace tarlen::solver
