// Table pictures, all calm and of middle to dark tone so that white cards
// stand out on them for a long game: green felt, walnut planks, blue baize,
// burgundy leather, oak parquet, slate, and linen.

#include "Textures.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Noise.h"

namespace {

struct Rgb {
    double r, g, b;
    Rgb operator*(double f) const { return {r * f, g * f, b * f}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator+(double d) const { return {r + d, g + d, b + d}; }
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) { return a * (1 - t) + b * t; }

QImage Render(int width, int height, const std::function<Rgb(int x, int y)>& shade) {
    QImage image(width, height, QImage::Format_RGB32);
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Rgb c = shade(x, y);
            line[x] = qRgb(channel(c.r), channel(c.g), channel(c.b));
        }
    }
    return image;
}

// Cloth: soft mottling under a fine grain of fibres.
QImage Felt(const Rgb& base, uint32_t seed) {
    const int size = 128;
    return Render(size, size, [&](int x, int y) {
        const double mottle = TileNoise(x, y, size, size, 4, 4, 3, seed);
        const double fibre = TileNoise(x, y, size, size, 32, 32, 2, seed + 100);
        const double grain = Hash01(x, y, seed + 200) - 0.5;
        return base * (0.86 + 0.22 * mottle + 0.10 * fibre) + grain * 7;
    });
}

// Wood grain along x: rings bent by stretched noise.
double Grain(double x, double y, int width, int height, double ringsPerHeight, uint32_t seed) {
    const double bend = TileNoise(x, y, width, height, 2, 8, 4, seed);
    const double rings = 0.5 + 0.5 * std::sin(2 * M_PI * (y / height * ringsPerHeight + 3 * bend));
    return std::pow(rings, 3);
}

QImage Walnut() {
    const int width = 256, height = 128, plank = 32;
    const Rgb light{146, 92, 52}, dark{92, 54, 28}, joint{52, 30, 16};
    return Render(width, height, [&](int x, int y) {
        const int p = y / plank;
        // Each plank has its own stretch of grain, its own tone and one end joint.
        const int shifted = (x + p * 71) % width;
        const double g = Grain(shifted, y, width, height, 12, 11);
        const double streak = TileNoise(shifted, y, width, height, 16, 32, 2, 12);
        const double tone = 0.9 + 0.16 * Hash01(p, 0, 13);
        Rgb c = Mix(light, dark, 0.25 + 0.55 * g) * (tone * (0.92 + 0.12 * streak));
        const int end = (p * 97 + 40) % width;
        if (y % plank == 0 || x == end) c = joint;
        if (y % plank == 1 || x == (end + 1) % width) c = c * 0.8;
        return c + (Hash01(x, y, 14) - 0.5) * 4;
    });
}

QImage Leather() {
    const int size = 128;
    const Rgb base{112, 28, 38};
    return Render(size, size, [&](int x, int y) {
        const CellDistances cells = TileCells(x, y, size, size, 10, 21);
        const double crease = std::clamp((cells.second - cells.nearest) / 2.2, 0.0, 1.0);
        const double shade = TileNoise(x, y, size, size, 3, 3, 3, 22);
        const double pore = Hash01(x, y, 23) - 0.5;
        return base * (0.72 + 0.2 * crease + 0.18 * shade) + pore * 6;
    });
}

// Basket-weave parquet: 64-pixel squares of four strips, turned every other square.
QImage Parquet() {
    const int size = 128, block = 64, strip = 16;
    const Rgb light{152, 108, 62}, dark{110, 74, 38}, gap{58, 38, 18};
    return Render(size, size, [&](int x, int y) {
        const int bx = x / block, by = y / block;
        const bool across = (bx + by) % 2 == 0;
        const int along = across ? x : y, side = across ? y : x;
        const int s = side / strip;
        const int id = (bx * 2 + by) * 4 + s;
        const double g = Grain(along + id * 13, side * 3 + id * 5, size, size, 10, 31);
        const double tone = 0.85 + 0.22 * Hash01(id, 1, 32);
        Rgb c = Mix(light, dark, 0.2 + 0.5 * g) * tone;
        if (side % strip == 0 || along % block == 0) c = gap;
        return c + (Hash01(x, y, 33) - 0.5) * 5;
    });
}

QImage Slate() {
    const int size = 160;
    const Rgb base{62, 68, 76};
    return Render(size, size, [&](int x, int y) {
        const double broad = TileNoise(x, y, size, size, 3, 3, 5, 41);
        // Faint streaks along the cleavage of the stone.
        const double streakField = TileNoise(x, y, size, size, 1, 8, 3, 42);
        const double streak = std::pow(1 - std::abs(2 * streakField - 1), 6);
        const double speck = Hash01(x, y, 43) - 0.5;
        return base * (0.8 + 0.36 * broad) + streak * 12 + speck * 8;
    });
}

// Plain-woven linen: threads over and under each other, each thread a little
// thicker or paler than its neighbours.
QImage Linen() {
    const int size = 128, thread = 4;
    const Rgb base{128, 112, 84};
    return Render(size, size, [&](int x, int y) {
        const int column = x / thread, row = y / thread;
        const bool warpOnTop = (column + row) % 2 == 0;
        const double across = warpOnTop ? (x % thread + 0.5) / thread : (y % thread + 0.5) / thread;
        const double roundness = std::sin(M_PI * across);
        const double threadTone = warpOnTop ? Hash01(column, 0, 51) : Hash01(row, 1, 51);
        const double slub = TileNoise(x, y, size, size, 8, 8, 2, 52);
        return base * (0.72 + 0.28 * roundness + 0.1 * threadTone + 0.08 * slub) +
               (Hash01(x, y, 53) - 0.5) * 5;
    });
}

}  // namespace

QList<QPair<QString, QImage>> TablePictures() {
    return {{"DT1", Felt({30, 106, 56}, 1)},
            {"DT2", Walnut()},
            {"DT3", Felt({34, 64, 128}, 2)},
            {"DT4", Leather()},
            {"DT5", Parquet()},
            {"DT6", Slate()},
            {"DT7", Linen()}};
}
