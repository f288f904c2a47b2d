/*
 * Computes repeatable pseudo-random numbers and two patterns that tile without a seam. Both
 * patterns draw on Hash01, which keeps no state, so the order of calls does not matter. They wrap
 * cell indices to the period before hashing, which makes opposite edges meet.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

uint64_t Mix(uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The remainder keeps the sign in C++, so the period is added before taking it again: -1 with
// period 4 gives -1, then 3.
int Wrap(int64_t i, int period) { return int(((i % period) + period) % period); }

// Flat at 0 and 1, so neighbouring cells join without a visible crease.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// One layer: lattice values on a periodic grid, blended smoothly.
double Layer(double u, double v, int cellsX, int cellsY, uint32_t seed) {
    const int64_t i = int64_t(std::floor(u)), j = int64_t(std::floor(v));
    const double fu = Fade(u - double(i)), fv = Fade(v - double(j));
    auto at = [&](int64_t a, int64_t b) { return Hash01(Wrap(a, cellsX), Wrap(b, cellsY), seed); };
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * fu;
    const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fu;
    return top + (bottom - top) * fv;
}

}  // namespace

double Hash01(int64_t i, int64_t j, uint32_t seed) {
    const uint64_t h = Mix(Mix(uint64_t(i) * 0x100000001b3ull ^ uint64_t(seed)) ^ uint64_t(j));
    // Keeps 53 bits, which a double holds exactly, so the result stays below 1.
    return double(h >> 11) / double(1ull << 53);
}

double TileNoise(double x, double y, int width, int height, int cellsX, int cellsY, int octaves,
                 uint32_t seed) {
    double sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        const int cx = cellsX << o, cy = cellsY << o;
        sum +=
            amplitude * Layer(x / width * cx, y / height * cy, cx, cy, seed + uint32_t(o) * 7919);
        weight += amplitude;
        amplitude /= 2;
    }
    // Dividing by the summed strengths, 1.75 for three octaves, keeps the result within 0 to 1;
    // `octaves` must be at least 1.
    return sum / weight;
}

CellDistances TileCells(double x, double y, int width, int height, int cells, uint32_t seed) {
    const double cw = double(width) / cells, ch = double(height) / cells;
    const int ci = int(std::floor(x / cw)), cj = int(std::floor(y / ch));
    double first = std::numeric_limits<double>::max(), second = first;
    for (int dj = -2; dj <= 2; ++dj)
        for (int di = -2; di <= 2; ++di) {
            const int i = ci + di, j = cj + dj;
            const int wi = Wrap(i, cells), wj = Wrap(j, cells);
            // The hash takes the wrapped cell but the position uses the unwrapped one, so a point
            // beyond an edge repeats the one inside, a picture's width or height away.
            const double px = (i + Hash01(wi, wj, seed)) * cw;
            const double py = (j + Hash01(wi, wj, seed + 1)) * ch;
            const double d = std::hypot(px - x, py - y);
            if (d < first) {
                second = first;
                first = d;
            } else {
                second = std::min(second, d);
            }
        }
    return {first, second};
}
