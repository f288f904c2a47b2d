#pragma once
// The seven table pictures DT1..DT7 of dtop.dll, each tiling without a seam.

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

QList<QPair<QString, QImage>> TablePictures();
