#include "PaintedPanel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "ResizeKeeping.h"
#include "Rounding.h"

using tarlen::RoundEven;

namespace {

constexpr int kFrame = 2;  // the frame is two pixels wide on every side

// One solid row of a strip, the cheapest form of a one-row rectangle fill.
void FillRow(QImage& strip, int y, int red, int green, int blue) {
    auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
    std::fill_n(row, strip.width(), qRgb(red, green, blue));
}

}  // namespace

TOrvPanel::TOrvPanel(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here, so the platform never erases first: no
    // flicker when the table repaints.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    gradientStart_ = color_;
    gradientEnd_ = color_;
}

void TOrvPanel::MarkDirty() { dirty_ = true; }

void TOrvPanel::SetBColor(TColor value) {
    bColor_ = value;
    MarkDirty();
    update();
}

void TOrvPanel::SetColor(TColor value) {
    color_ = value;
    update();
}

void TOrvPanel::SetGradientStart(TColor value) {
    gradientStart_ = value;
    MarkDirty();
    if (fillMode_ == kFillGradient) update();
}

void TOrvPanel::SetGradientEnd(TColor value) {
    gradientEnd_ = value;
    MarkDirty();
    if (fillMode_ == kFillGradient) update();
}

void TOrvPanel::SetBrightness(int value) {
    brightness_ = std::clamp(value, -10, 10);
    rainLow_ = brightness_ > 0 ? 10 * brightness_ : 0;
    rainHigh_ = brightness_ < 0 ? 255 + 10 * brightness_ : 255;
    MarkDirty();
    if (fillMode_ == kFillRainbow) update();
}

void TOrvPanel::SetFillMode(std::uint8_t value) {
    if (value == kFillPicture) return;
    fillMode_ = value;
    MarkDirty();
    update();
}

void TOrvPanel::LoadPicture(const QImage& bitmap) {
    // A picture drawn for a denser screen keeps its density: the strip and
    // the tile height are counted in its own pixels and painted in game pixels.
    const qreal ratio = bitmap.isNull() ? 1 : bitmap.devicePixelRatio();
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const int interiorWidth = DeviceSide(width() - 2 * kFrame, ratio);
    const int stripHeight = std::max(DeviceSide(height() - 2 * kFrame, ratio), 0);
    pictureHeight_ = std::min(source.height(), stripHeight);
    const int stripWidth = source.width() < interiorWidth ? source.width() : interiorWidth;
    ResizeKeeping(strip_, stripWidth, stripHeight, qRgb(0, 0, 0), ratio);
    const int bytes = strip_.width() * 4;
    for (int y = 0; y < pictureHeight_ && bytes > 0; ++y)
        std::memcpy(strip_.scanLine(y), source.constScanLine(y), bytes);
    fillMode_ = kFillPicture;
    MarkDirty();
    update();
}

void TOrvPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MarkDirty();
}

void TOrvPanel::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    Paint(canvas);
}

void TOrvPanel::Paint(QPainter& canvas) {
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    const QColor frame = ToQColor(bColor_, palette());
    canvas.fillRect(0, 0, w, kFrame, frame);
    canvas.fillRect(0, h - kFrame, w, kFrame, frame);
    canvas.fillRect(0, 0, kFrame, h, frame);
    canvas.fillRect(w - kFrame, 0, kFrame, h, frame);
    const QRect interior(kFrame, kFrame, w - 2 * kFrame, h - 2 * kFrame);

    switch (fillMode_) {
        case kFillGradient:
            if (dirty_ && !BuildGradientStrip()) return;
            TileStrip(canvas, strip_.width());
            return;
        case kFillRainbow:
            if (dirty_ && !BuildRainbowStrip()) return;
            TileStrip(canvas, strip_.width());
            return;
        case kFillPicture:
            if (dirty_) RetilePicture();
            if (strip_.isNull() || pictureHeight_ <= 0) {
                // A picture without rows or columns leaves nothing to tile:
                // show the plain colour rather than stale pixels.
                if (!interior.isEmpty()) canvas.fillRect(interior, ToQColor(color_, palette()));
                return;
            }
            TileStrip(canvas, strip_.width());
            return;
        default:
            if (!interior.isEmpty()) canvas.fillRect(interior, ToQColor(color_, palette()));
    }
}

int TOrvPanel::StripWidthFor() const { return std::clamp(width() - 2 * kFrame, 0, kMaxStripWidth); }

bool TOrvPanel::BuildGradientStrip() {
    ResizeKeeping(strip_, StripWidthFor(), height() - 2 * kFrame);
    const int rows = std::max(height() - 2 * kFrame, 0);
    if (rows < 1) return false;
    const TColor from = ColorToRGB(gradientStart_, palette());
    const TColor to = ColorToRGB(gradientEnd_, palette());
    const int r0 = from & 0xFF, g0 = from >> 8 & 0xFF, b0 = from >> 16 & 0xFF;
    const double dR = double((to & 0xFF) - r0) / rows;
    const double dG = double((to >> 8 & 0xFF) - g0) / rows;
    const double dB = double((to >> 16 & 0xFF) - b0) / rows;
    for (int i = 0; i < rows && !strip_.isNull(); ++i)
        FillRow(strip_, i, RoundEven(r0 + i * dR), RoundEven(g0 + i * dG), RoundEven(b0 + i * dB));
    dirty_ = false;
    return true;
}

bool TOrvPanel::BuildRainbowStrip() {
    ResizeKeeping(strip_, StripWidthFor(), height() - 2 * kFrame);
    const int rows = std::max(height() - 2 * kFrame, 0);
    if (rows < 11) return false;
    const double band = rows / 11.0;
    const double step = 128.0 / band;
    const double lo = rainLow_, hi = rainHigh_;
    double red = hi, green = lo, blue = lo;
    int j = 0;
    for (int i = 0; i < rows; ++i) {
        if (i >= (j + 1) * band) ++j;
        int r = int(hi), g = int(lo), b = int(lo);
        switch (j) {
            case 0:
                break;
            case 1:
            case 2:
                green = std::min(green + step, hi);
                g = RoundEven(green);
                break;
            case 3:
            case 4:
                red = std::max(red - step, lo);
                r = RoundEven(red), g = int(hi);
                break;
            case 5:
            case 6:
                blue = std::min(blue + step, hi);
                r = int(lo), g = int(hi), b = RoundEven(blue);
                break;
            case 7:
            case 8:
                green = std::max(green - step, lo);
                r = int(lo), g = RoundEven(green), b = int(hi);
                break;
            default:
                red = std::min(red + step, hi);
                r = RoundEven(red), b = int(hi);
                break;
        }
        if (!strip_.isNull()) FillRow(strip_, i, r, g, b);
    }
    dirty_ = false;
    return true;
}

void TOrvPanel::RetilePicture() {
    const qreal ratio = strip_.isNull() ? 1 : strip_.devicePixelRatio();
    const int stripHeight = std::max(DeviceSide(height() - 2 * kFrame, ratio), 0);
    ResizeKeeping(strip_, strip_.width(), stripHeight, qRgb(0, 0, 0), ratio);
    // Shrinking cuts the tile for good: growing again repeats the cut tile.
    if (stripHeight < pictureHeight_) pictureHeight_ = stripHeight;
    if (strip_.isNull() || pictureHeight_ <= 0) return;
    // Row y repeats row y mod PictureHeight: the tile copied downward, the
    // last copy cut at the bottom.
    const int bytes = strip_.width() * 4;
    for (int y = pictureHeight_; y < stripHeight; ++y)
        std::memcpy(strip_.scanLine(y), strip_.constScanLine(y % pictureHeight_), bytes);
}

void TOrvPanel::TileStrip(QPainter& canvas, int stripWidth) {
    if (stripWidth <= 0 || strip_.isNull()) return;
    // The strip's own pixels, placed in game pixels: a strip of a denser
    // picture paints one of its pixels onto each screen pixel.
    const qreal ratio = strip_.devicePixelRatio();
    const qreal across = stripWidth / ratio;
    const qreal span = width() - 2 * kFrame;
    const int copies = int(span / across + 1e-9);
    const qreal rest = copies > 0 ? span - copies * across : span;
    const QPainter::CompositionMode mode = canvas.compositionMode();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    for (int c = 0; c < copies; ++c) canvas.drawImage(QPointF(kFrame + c * across, kFrame), strip_);
    if (rest > 1e-9)
        canvas.drawImage(QRectF(kFrame + copies * across, kFrame, rest, strip_.height() / ratio),
                         strip_, QRectF(0, 0, rest * ratio, strip_.height()));
    canvas.setCompositionMode(mode);
}
