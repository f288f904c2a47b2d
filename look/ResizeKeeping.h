#pragma once
// Resizing a panel's backing image without losing what it already shows.

#include <QImage>
#include <algorithm>
#include <cstring>

// Resizes an image keeping its pixels anchored at the top-left corner; new
// pixels take `fill` until something draws them.
inline void ResizeKeeping(QImage& image, int width, int height, QRgb fill = qRgb(0, 0, 0)) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (image.width() == width && image.height() == height) return;
    if (width == 0 || height == 0) {
        image = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(fill);
    const int rows = std::min(height, image.height());
    const int bytes = std::min(width, image.width()) * 4;
    for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), image.constScanLine(y), bytes);
    image = std::move(resized);
}
