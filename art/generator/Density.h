#pragma once
// The screen densities every picture is drawn at. Each picture is drawn anew
// at each density from the same code (a painter scaled by the density, or a
// shading function sampled at finer steps), never enlarged from a finished
// bitmap, and stored as NAME.png, NAME@1.5x.png, NAME@2x.png and NAME@3x.png.

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <cmath>
#include <functional>

struct Density {
    double scale;
    const char* suffix;  // added to the picture's name
};

inline constexpr Density kDensities[] = {{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}, {3, "@3x"}};

// A side of `size` game pixels at `scale`, rounded up so the picture covers
// the whole place it is painted in.
inline int DevicePixels(int size, double scale) { return int(std::ceil(size * scale - 1e-9)); }

using NamedPictures = QList<QPair<QString, QImage>>;

// Every density of each named picture: `draw(scale)` makes one picture.
struct PictureRecipe {
    QString name;
    std::function<QImage(double scale)> draw;
};
NamedPictures AtEveryDensity(const QList<PictureRecipe>& recipes);
// Only the pictures of one density, under their plain names.
NamedPictures AtDensity(const QList<PictureRecipe>& recipes, double scale);

inline NamedPictures AtEveryDensity(const QList<PictureRecipe>& recipes) {
    NamedPictures pictures;
    for (const Density& density : kDensities)
        for (const PictureRecipe& recipe : recipes)
            pictures.append({recipe.name + density.suffix, recipe.draw(density.scale)});
    return pictures;
}

inline NamedPictures AtDensity(const QList<PictureRecipe>& recipes, double scale) {
    NamedPictures pictures;
    for (const PictureRecipe& recipe : recipes) pictures.append({recipe.name, recipe.draw(scale)});
    return pictures;
}
