#pragma once
// The painted panel.
//
// TOrvPanel paints its whole surface itself: a two-pixel frame in BColor and,
// inside, the plain colour, a vertical gradient, an eleven-band rainbow or a
// picture repeated like wallpaper. The last three are built into a narrow
// strip only while Dirty, and every paint repeats the strip across the panel,
// so an ordinary paint is a handful of block copies. The table (Panel3), the
// settings dialog's previews and the menu thumbnails are TOrvPanels.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Colors.h"

class TOrvPanel : public QWidget {
    Q_OBJECT
public:
    // Fill modes; any other value paints as kFillPlain.
    static constexpr std::uint8_t kFillPlain = 0;
    static constexpr std::uint8_t kFillGradient = 1;
    static constexpr std::uint8_t kFillPicture = 2;
    static constexpr std::uint8_t kFillRainbow = 3;
    // The gradient and rainbow strips are never wider than this.
    static constexpr int kMaxStripWidth = 128;

    explicit TOrvPanel(QWidget* parent = nullptr);

    std::uint8_t FillMode() const { return fillMode_; }
    TColor GradientStart() const { return gradientStart_; }
    TColor GradientEnd() const { return gradientEnd_; }
    TColor BColor() const { return bColor_; }
    TColor Color() const { return color_; }
    int Brightness() const { return brightness_; }
    // Rows of the picture tile, in the picture's own pixels (a picture for a
    // denser screen has more of them).
    int PictureHeight() const { return pictureHeight_; }
    std::uint8_t RainLow() const { return rainLow_; }
    std::uint8_t RainHigh() const { return rainHigh_; }
    bool Dirty() const { return dirty_; }
    const QImage& Strip() const { return strip_; }

    void SetBColor(TColor value);
    // The plain fill colour; the other modes do not use it.
    void SetColor(TColor value);
    // Both repaint only while the gradient shows; the next gradient paint
    // rebuilds the strip either way.
    void SetGradientStart(TColor value);
    void SetGradientEnd(TColor value);
    // Clamped to -10..10; +10 lifts the rainbow's channels to 100..255,
    // -10 lowers them to 0..155. Repaints only while the rainbow shows.
    void SetBrightness(int value);
    // 2 is ignored: picture mode is entered only through LoadPicture.
    void SetFillMode(std::uint8_t value);
    // Cuts the picture's top-left part, at most the interior's size, as the
    // wallpaper tile and switches to picture mode. The caller keeps `bitmap`.
    void LoadPicture(const QImage& bitmap);

    // Paints the panel as its paint event does (frame, then fill); the
    // benchmark and the menu thumbnails paint through this onto images.
    void Paint(QPainter& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int StripWidthFor() const;
    bool BuildGradientStrip();
    bool BuildRainbowStrip();
    void RetilePicture();
    void TileStrip(QPainter& canvas, int stripWidth);
    void MarkDirty();

    std::uint8_t fillMode_ = kFillPlain;
    TColor gradientStart_;
    TColor gradientEnd_;
    TColor bColor_ = clWhite;
    TColor color_ = clBtnFace;
    int pictureHeight_ = -1;
    std::uint8_t rainLow_ = 0;
    std::uint8_t rainHigh_ = 255;
    int brightness_ = 0;
    QImage strip_;
    bool dirty_ = true;
};
