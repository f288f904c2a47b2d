// Table pictures, all calm and of middle to dark tone so that white cards
// stand out on them for a long game: green felt, walnut planks, blue baize,
// red leather, oak parquet, slate, and linen.

#include "Textures.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Density.h"
#include "Noise.h"

namespace {

struct Rgb {
    double r, g, b;
    Rgb operator*(double f) const { return {r * f, g * f, b * f}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator+(double d) const { return {r + d, g + d, b + d}; }
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) { return a * (1 - t) + b * t; }

// A table picture of `width` x `height` game pixels at `scale`: `shade` is
// asked for the colour at each device pixel's place in game pixels, so every
// density samples the same pattern, each at its own fineness.
QImage Render(int width, int height, double scale,
              const std::function<Rgb(double x, double y)>& shade) {
    const int w = DevicePixels(width, scale), h = DevicePixels(height, scale);
    QImage image(w, h, QImage::Format_RGB32);
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int j = 0; j < h; ++j) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < w; ++i) {
            const Rgb c = shade(i / scale, j / scale);
            line[i] = qRgb(channel(c.r), channel(c.g), channel(c.b));
        }
    }
    return image;
}

// Pixel grain: a fixed random number for the spot, a quarter game pixel
// across, so a denser picture has a finer grain rather than bigger specks.
double Speck(double x, double y, uint32_t seed) {
    return Hash01(int64_t(std::floor(x * 4)), int64_t(std::floor(y * 4)), seed) - 0.5;
}

// Cloth: soft mottling under a fine grain of fibres.
QImage Felt(const Rgb& base, uint32_t seed, double scale) {
    const int size = 128;
    return Render(size, size, scale, [&](double x, double y) {
        const double mottle = TileNoise(x, y, size, size, 4, 4, 3, seed);
        const double fibre = TileNoise(x, y, size, size, 32, 32, 2, seed + 100);
        return base * (0.86 + 0.22 * mottle + 0.10 * fibre) + Speck(x, y, seed + 200) * 7;
    });
}

// Wood grain along x: rings bent by stretched noise.
double Grain(double x, double y, int width, int height, double ringsPerHeight, uint32_t seed) {
    const double bend = TileNoise(x, y, width, height, 2, 8, 4, seed);
    const double rings = 0.5 + 0.5 * std::sin(2 * M_PI * (y / height * ringsPerHeight + 3 * bend));
    return std::pow(rings, 3);
}

// Whether `v` lies in the first game pixel of a period of `period`.
bool OnLine(double v, int period, int offset = 0) {
    return std::floor(v) == std::floor(v / period) * period + offset;
}

QImage Walnut(double scale) {
    const int width = 256, height = 128, plank = 32;
    const Rgb light{146, 92, 52}, dark{92, 54, 28}, joint{52, 30, 16};
    return Render(width, height, scale, [&](double x, double y) {
        const int p = int(y) / plank;
        // Each plank has its own stretch of grain, its own tone and one end joint.
        const double shifted = std::fmod(x + p * 71, width);
        const double g = Grain(shifted, y, width, height, 12, 11);
        const double streak = TileNoise(shifted, y, width, height, 16, 32, 2, 12);
        const double tone = 0.9 + 0.16 * Hash01(p, 0, 13);
        Rgb c = Mix(light, dark, 0.25 + 0.55 * g) * (tone * (0.92 + 0.12 * streak));
        const int end = (p * 97 + 40) % width;
        if (OnLine(y, plank) || int(x) == end) c = joint;
        if (OnLine(y, plank, 1) || int(x) == (end + 1) % width) c = c * 0.8;
        return c + Speck(x, y, 14) * 4;
    });
}

// A soft red leather: the creases shade the grain gently, with no dark
// blotches, and the tone stays light enough for black cards to read.
QImage Leather(double scale) {
    const int size = 128;
    const Rgb base{140, 44, 52};
    return Render(size, size, scale, [&](double x, double y) {
        const CellDistances cells = TileCells(x, y, size, size, 16, 21);
        const double crease = std::clamp((cells.second - cells.nearest) / 1.6, 0.0, 1.0);
        const double shade = TileNoise(x, y, size, size, 3, 3, 2, 22);
        return base * (0.86 + 0.08 * crease + 0.08 * shade) + Speck(x, y, 23) * 4;
    });
}

// Basket-weave parquet: 64-pixel squares of four strips, turned every other
// square. The strips differ only a little in tone and the joints are soft, so
// the light outlines of the empty places stay readable on it.
QImage Parquet(double scale) {
    const int size = 128, block = 64, strip = 16;
    const Rgb light{122, 84, 50}, dark{104, 70, 40};
    return Render(size, size, scale, [&](double x, double y) {
        const int bx = int(x) / block, by = int(y) / block;
        const bool across = (bx + by) % 2 == 0;
        const double along = across ? x : y, side = across ? y : x;
        const int s = int(side) / strip;
        const int id = (bx * 2 + by) * 4 + s;
        const double g = Grain(along + id * 13, side * 3 + id * 5, size, size, 10, 31);
        const double tone = 0.95 + 0.08 * Hash01(id, 1, 32);
        Rgb c = Mix(light, dark, 0.3 + 0.4 * g) * tone;
        if (OnLine(side, strip) || OnLine(along, block)) c = c * 0.78;
        return c + Speck(x, y, 33) * 4;
    });
}

// Slate: broad, quiet clouds with a few faint veins. The tile is 256 pixels
// and the veins wander in both directions, so no stripe marks its repeat.
QImage Slate(double scale) {
    const int size = 256;
    const Rgb base{64, 70, 78};
    return Render(size, size, scale, [&](double x, double y) {
        const double broad = TileNoise(x, y, size, size, 4, 4, 4, 41);
        const double veinField = TileNoise(x, y, size, size, 3, 5, 3, 42);
        const double vein = std::pow(1 - std::abs(2 * veinField - 1), 16);
        return base * (0.9 + 0.18 * broad) + vein * 4 + Speck(x, y, 43) * 5;
    });
}

// Plain-woven linen: threads over and under each other, each thread a little
// thicker or paler than its neighbours.
QImage Linen(double scale) {
    const int size = 128, thread = 4;
    const Rgb base{128, 112, 84};
    return Render(size, size, scale, [&](double x, double y) {
        const int column = int(x) / thread, row = int(y) / thread;
        const bool warpOnTop = (column + row) % 2 == 0;
        const double across = (warpOnTop ? std::fmod(x, thread) : std::fmod(y, thread)) / thread;
        const double roundness = std::sin(M_PI * (across + 0.5 / (thread * scale)));
        const double threadTone = warpOnTop ? Hash01(column, 0, 51) : Hash01(row, 1, 51);
        const double slub = TileNoise(x, y, size, size, 8, 8, 2, 52);
        return base * (0.72 + 0.28 * roundness + 0.1 * threadTone + 0.08 * slub) +
               Speck(x, y, 53) * 5;
    });
}

}  // namespace

QList<PictureRecipe> TablePictures() {
    return {{"DT1",
             [](double s) {
                 return Felt({30, 106, 56}, 1, s);
             }},
            {"DT2", Walnut},
            {"DT3",
             [](double s) {
                 return Felt({34, 64, 128}, 2, s);
             }},
            {"DT4", Leather},
            {"DT5", Parquet},
            {"DT6", Slate},
            {"DT7", Linen}};
}
