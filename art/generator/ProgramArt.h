#pragma once
// The pictures the program carries as its own resources: the pile bases
// "BASES", "TARGET" and "ALLMAST" (63 x 84), the settings picture "Tool"
// (32 x 32), and the toolbar pictures "toolbar/0".."toolbar/5" (22 x 20), each
// with a "-disabled" form.

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

QList<QPair<QString, QImage>> ProgramPictures();

// The twelve toolbar pictures, normal and disabled.
QList<QPair<QString, QImage>> ToolbarPictures();

// The greyed form of a toolbar picture.
QImage Disabled(const QImage& picture);
