#pragma once
// The pictures the program carries as its own resources: the pile bases
// "BASES", "TARGET" and "ALLMAST" (63 x 84), the settings picture "Tool"
// (32 x 32), and the toolbar pictures "toolbar/0".."toolbar/5" (22 x 20), each
// with a "-disabled" form; all in game pixels, drawn at any density.

#include "Density.h"

QList<PictureRecipe> ProgramPictures();

// The twelve toolbar pictures, normal and disabled.
QList<PictureRecipe> ToolbarPictures();

// The greyed form of a toolbar picture drawn at `scale`.
QImage Disabled(const QImage& picture, double scale);

// A clear picture of `width` x `height` game pixels at `scale`.
QImage TransparentPicture(int width, int height, double scale);
