#pragma once
// Resizing a panel's backing image without losing what it already shows.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

// `size` game pixels at `ratio` device pixels each, rounded up to cover.
inline int DeviceSide(int size, qreal ratio) { return int(std::ceil(size * ratio - 1e-9)); }

// Resizes an image keeping its pixels anchored at the top-left corner; new
// pixels take `fill` until something draws them. `width` and `height` are
// the image's own pixels, and `ratio` the device-pixel ratio it carries; a
// change of ratio keeps no pixels.
inline void ResizeKeeping(QImage& image, int width, int height, QRgb fill = qRgb(0, 0, 0),
                          qreal ratio = 1) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (image.width() == width && image.height() == height && image.devicePixelRatio() == ratio)
        return;
    if (width == 0 || height == 0) {
        image = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(fill);
    resized.setDevicePixelRatio(ratio);
    const int rows = image.devicePixelRatio() == ratio ? std::min(height, image.height()) : 0;
    const int bytes = std::min(width, image.width()) * 4;
    for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), image.constScanLine(y), bytes);
    image = std::move(resized);
}
