#pragma once
// Rendering a widget onto an image that already holds a known colour, so a
// test sees both what the widget drew and what it left alone.

#include <QImage>
#include <QWidget>
#include <tuple>

using Rgb = std::tuple<int, int, int>;

inline QImage RenderOver(QWidget& widget, QImage image) {
    widget.render(&image);
    return image;
}

inline QImage RenderOver(QWidget& widget, QRgb underlay) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(underlay);
    return RenderOver(widget, image);
}

inline Rgb At(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}
