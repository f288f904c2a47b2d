#pragma once
// A push button that shows its caption beside a small coloured shape, the
// swatch, and lets the player pick the swatch's colour: a click opens the
// colour dialog and a confirmed choice (even of the same colour) recolours
// the swatch and emits ColorChange. Setting the colour by program never emits.
// The button draws its whole face itself; the geometry of that drawing is
// public so it can be checked without pixels.

#include <QPolygon>
#include <QPushButton>
#include <cstdint>

#include "Colors.h"

// Swatch shapes. vb3Up's point is at the bottom, vb3Dn's at the top.
enum TVid : std::uint8_t {
    vbKvadrat,
    vb3Up,
    vb3Dn,
    vb3Left,
    vb3Right,
    vbSkosh,
    vbRomb,
    vbKrug,
    vbKvKrug,
    vbStar
};
// Which end of the button holds the swatch.
enum TLorR : std::uint8_t { lrLeft, lrRight };
// Points of the star swatch: vs5 is five points ... vs10 ten.
enum TVidStar : std::uint8_t { vs5, vs6, vs7, vs8, vs9, vs10 };

// A rectangle by its edges, right and bottom exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};

class TColBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TColBtn(QWidget* parent = nullptr);

    TColor BtnColor() const { return btnColor_; }
    TVid Vid() const { return vid_; }
    TLorR LorR() const { return lorR_; }
    TVidStar VidStar() const { return vidStar_; }

    void SetVid(TVid value);
    void SetBtnColor(TColor value);
    void SetLorR(TLorR value);
    void SetVidStar(TVidStar value);

    // The swatch box S and the caption's area A of a button of `size`; the
    // whole face moves one pixel right and down while the button is held.
    struct Boxes {
        TRect Swatch, Text;
    };
    static Boxes BoxesFor(QSize size, TLorR side, bool pressed);
    // The vertices of the polygon shapes (triangles, rhombus, star) in the
    // swatch's drawing box; empty for the other shapes.
    static QPolygon SwatchPolygon(TVid vid, TVidStar star, const TRect& box);
    // A star of `points` points around (cx, cy) with outer radius `radius`:
    // vertex 0 is the top point, the rest follow counter-clockwise.
    static QPolygon StarVertices(int points, int cx, int cy, int radius);

signals:
    void ColorChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ChooseColor();
    void DrawSwatch(QPainter& canvas, const TRect& box) const;

    TColor btnColor_ = clYellow;
    TVid vid_ = vbKrug;
    TLorR lorR_ = lrRight;
    TVidStar vidStar_ = vs5;
};
