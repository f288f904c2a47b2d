#pragma once
// Rounding as the game's drawing does it: to the nearest integer, exact halves
// to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).

#include <cmath>

inline int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }
