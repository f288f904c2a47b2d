#pragma once
// Noise that repeats exactly across the picture's edges, so a tiled picture
// shows no seam: every pattern below is periodic in the picture's size.

#include <cstdint>

// A number in [0, 1) fixed by its arguments.
double Hash01(int64_t i, int64_t j, uint32_t seed);

// Smooth value noise with `cellsX` x `cellsY` lattice cells across a
// picture of `width` x `height`, and `octaves` finer layers added on top
// (each twice as fine and half as strong). Result in [0, 1].
double TileNoise(double x, double y, int width, int height, int cellsX, int cellsY, int octaves,
                 uint32_t seed);

// Cellular noise: the distance from (x, y) to the nearest and second nearest
// of one random point per cell, in pixels, wrapping at the picture's edges.
struct CellDistances {
    double nearest;
    double second;
};
CellDistances TileCells(double x, double y, int width, int height, int cells, uint32_t seed);
