#pragma once
// Rounding as the game's drawing does it: to the nearest integer, exact halves
// to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2). Shared by the card
// animations and the painted panels, which both reach the engine.

#include <cmath>

namespace tarlen {

inline int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace tarlen
