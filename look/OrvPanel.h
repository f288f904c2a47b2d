#pragma once
// The game's two painted panels.
//
// TOrvPanel paints its whole surface itself: a two-pixel frame in BColor and,
// inside, the plain colour, a vertical gradient, an eleven-band rainbow or a
// picture repeated like wallpaper. The last three are built into a narrow
// strip only while Dirty, and every paint repeats the strip across the panel,
// so an ordinary paint is a handful of block copies. The table (Panel3), the
// settings dialog's previews and the menu thumbnails are TOrvPanels.
//
// TPictPanel either shows its own picture (PaintKind 1: the run of cards being
// dragged) or lets a handler draw (PaintKind 0: the card saver). See the
// class comment below for how the main window uses each.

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

// A panel that shows one picture at its own size or leaves its painting to a
// handler.
//
// The drag picture (PaintKind 1): set it once per drag with
//     Panel1->PaintKind = 1; Panel1->SetPicture(run); Panel1->show();
// SetPicture shares the image (no pixel copy) and sizes the panel to it; each
// drag step is then only Panel1->move(x, y), which repaints nothing but the
// uncovered table and the panel's own picture.
//
// The card saver (PaintKind 0): what the handler draws lands on the panel's
// own canvas, an image the size of the panel that is never cleared, so the
// drawings pile up from paint to paint. To run it:
//     Panel1->PaintKind = 0; Panel1->setGeometry(0, 0, w, h);
//     QPainter(&Panel1->Canvas()).drawImage(0, 0, frozenTable);  // the start
//     Panel1->show();
//     Panel1->OnOrvPaint = [](TPictPanel*, QPainter& canvas) { draw one card };
//     loop: processEvents; Panel1->repaint();  // one more card per repaint
// and at its end hide it, set PaintKind 1, make it 59 x 0 and clear OnOrvPaint
// and OnClick; a size change outside event mode drops the canvas.
class TPictPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr std::uint8_t kPaintEvent = 0;
    static constexpr std::uint8_t kPaintPicture = 1;

    using PanelEvent = std::function<void(TPictPanel* sender)>;
    using OrvPaintEvent = std::function<void(TPictPanel* sender, QPainter& canvas)>;

    explicit TPictPanel(QWidget* parent = nullptr);

    // 0 event mode, 1 picture mode, anything else paints nothing.
    std::uint8_t PaintKind = kPaintEvent;
    // Raised by each paint in event mode with a painter on the canvas.
    OrvPaintEvent OnOrvPaint;
    // A left click on the panel.
    PanelEvent OnClick;

    const QImage& Picture() const { return picture_; }
    // A null image changes nothing; otherwise the panel shows it and takes
    // its size, keeping its top-left corner.
    void SetPicture(const QImage& bitmap);

    // The event mode's surface, sized to the panel (pixels kept, anchored at
    // the top-left corner, when the panel's size changes).
    QImage& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage canvas_;
};
