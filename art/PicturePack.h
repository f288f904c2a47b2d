#pragma once
// Packs named pictures into a picture library (see PictureLibrary.h). The art
// generator builds c52.dll and dtop.dll with it; tests build small libraries.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// Each file is stored as given under its name; the archive carries a fixed
// date, so the same pictures always give the same bytes. Empty on failure.
QByteArray PackFiles(const QList<QPair<QString, QByteArray>>& files);

// The picture as PNG bytes.
QByteArray PngBytes(const QImage& image);

// Pictures packed as "<name>.png".
QByteArray PackPictures(const QList<QPair<QString, QImage>>& pictures);
