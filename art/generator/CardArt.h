#pragma once
// The pack: 52 faces and 5 backs, each 59 x 80 game pixels, opaque, drawn at
// any density (see Density.h).

#include <QImage>
#include <QString>

#include "Model.h"

using tarlen::kCardHeight;
using tarlen::kCardWidth;

// The face of value 1..52 (4 x (rank - 2) + suit; suit 1 spades, 2 clubs,
// 3 diamonds, 4 hearts; rank 11 jack .. 14 ace).
QImage DrawFace(int value, double scale);
// Back design 1..5.
QImage DrawBack(int design, double scale);

// A card's outline: a rounded border on the colour of the card's corners,
// the inside filled with `inside`, at `scale` device pixels a game pixel.
// Faces and backs start from it; their painters scale by the same.
QImage BlankCard(const QColor& inside, double scale);
