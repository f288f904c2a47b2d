#pragma once
// The seven table pictures DT1..DT7 of dtop.dll, each tiling without a seam,
// at every density.

#include "Density.h"

QList<PictureRecipe> TablePictures();
