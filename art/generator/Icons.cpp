// The toolbar pictures: new game, restart, save, load, undo, redo, hint.

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ProgramArt.h"
#include "Suits.h"

namespace {

constexpr int kWidth = 22, kHeight = 20;
const QColor kEdge(40, 40, 50);

// A clear toolbar picture and a painter on it that draws in game pixels.
struct Canvas {
    explicit Canvas(double scale) : image(TransparentPicture(kWidth, kHeight, scale)), p(&image) {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
    }
    // Must stay declared before p: members are built in this order, and p opens on an image that
    // has to exist already.
    QImage image;
    QPainter p;
};

// Draws a 10 x 14 card about `centre`, face up or face down. The rectangle is centred on the
// origin so that turning and scaling work about its middle. Save and restore give the caller its
// own transform, pen and brush back.
void SmallCard(QPainter& p, QPointF centre, double angle, bool face, double scale = 1) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(scale, scale);
    const QRectF card(-5, -7, 10, 14);
    p.setPen(QPen(kEdge, 0.9));
    p.setBrush(face ? QColor(Qt::white) : QColor(40, 80, 170));
    p.drawRoundedRect(card, 1.5, 1.5);
    if (face)
        p.fillPath(SuitPath(Suit::Hearts, QRectF(-3.2, -3.4, 6.4, 6.8)), ink::kRed);
    else {
        p.setPen(QPen(QColor(140, 170, 230), 0.8));
        p.drawRoundedRect(card.adjusted(1.8, 1.8, -1.8, -1.8), 0.8, 0.8);
    }
    p.restore();
}

// A four-pointed star with its tips at distance `r` from `c`. Each side takes the centre itself as
// its control point, which pulls it inward into a hollow curve.
QPainterPath Sparkle(QPointF c, double r) {
    QPainterPath path;
    path.moveTo(c + QPointF(0, -r));
    path.quadTo(c, c + QPointF(r, 0));
    path.quadTo(c, c + QPointF(0, r));
    path.quadTo(c, c + QPointF(-r, 0));
    path.quadTo(c, c + QPointF(0, -r));
    return path;
}

QImage NewGame(double scale) {
    Canvas canvas(scale);
    QPainter& p = canvas.p;
    SmallCard(p, {8, 11}, -14, false);
    SmallCard(p, {13, 11.5}, 10, true);
    p.setPen(QPen(QColor(150, 100, 0), 0.5));
    p.setBrush(QColor(255, 210, 40));
    p.drawPath(Sparkle({18.2, 4.2}, 4));
    p.end();
    return canvas.image;
}

// A thick arc with an arrowhead at its end, turning by `sweep` degrees.
void ArcArrow(QPainter& p, QPointF centre, double radius, double start, double sweep,
              const QColor& colour, double width) {
    QPainterPath arc;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, sweep);
    // The dark stroke is 1.6 wider and goes down first, so 0.8 of it shows along each side of the
    // coloured one.
    p.setPen(QPen(kEdge, width + 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    // The head: a triangle at the end of the arc, pointing along it.
    const double end = (start + sweep) * M_PI / 180;
    // Angles run anticlockwise from three o'clock while y grows downward, hence the negated sine.
    // Start -10 and sweep 160 end at 150 degrees; with centre (12, 13) and radius 7 that is about
    // (5.9, 9.5).
    const QPointF tip = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
    const double dir = sweep > 0 ? 1 : -1;
    // The direction of travel at the arc's end, reversed for a negative sweep; at 150 degrees,
    // going anticlockwise, it is about (-0.5, 0.87), down and to the left.
    const QPointF along(-std::sin(end) * dir, -std::cos(end) * dir);
    const QPointF out(std::cos(end), -std::sin(end));
    const double head = width * 1.9;
    QPolygonF triangle({tip + along * head * 1.3, tip + out * head, tip - out * head});
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(colour);
    p.drawPolygon(triangle);
}

QImage Restart(double scale) {
    Canvas canvas(scale);
    QPainter& p = canvas.p;
    SmallCard(p, {10.5, 10}, 0, false, 0.72);
    // 110 plus 250 comes to 360, so the arc ends at three o'clock with its head pointing up.
    ArcArrow(p, {10.5, 10}, 7, 110, 250, QColor(40, 170, 60), 2.0);
    p.end();
    return canvas.image;
}

QImage Save(double scale) {
    Canvas canvas(scale);
    QPainter& p = canvas.p;
    const QRectF body(3.5, 1.5, 15, 17);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(QColor(50, 84, 170));
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setBrush(QColor(205, 210, 220));
    p.drawRect(QRectF(7, 1.5, 8, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 84, 170));
    p.drawRect(QRectF(12, 2.5, 2, 4));
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 10.5, 10, 8));
    p.setPen(QPen(QColor(180, 60, 60), 0.8));
    p.drawLine(QPointF(7.5, 12.5), QPointF(14.5, 12.5));
    p.setPen(QPen(QColor(120, 140, 190), 0.8));
    p.drawLine(QPointF(7.5, 14.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(7.5, 16.5), QPointF(14.5, 16.5));
    p.end();
    return canvas.image;
}

QImage Load(double scale) {
    Canvas canvas(scale);
    QPainter& p = canvas.p;
    QPainterPath back;
    back.moveTo(2, 17.5);
    back.lineTo(2, 4);
    back.lineTo(7.5, 4);
    back.lineTo(9.5, 6);
    back.lineTo(17, 6);
    back.lineTo(17, 17.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(120, 84, 10), 1));
    p.setBrush(QColor(214, 160, 40));
    p.drawPath(back);
    // A sheet showing out of the folder.
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 2.5, 10, 9));
    // Painted after the sheet so that it hides the sheet's lower part.
    QPainterPath front;
    front.moveTo(2, 17.5);
    front.lineTo(5.5, 9);
    front.lineTo(21, 9);
    front.lineTo(17, 17.5);
    front.closeSubpath();
    p.setPen(QPen(QColor(120, 84, 10), 1));
    p.setBrush(QColor(250, 208, 90));
    p.drawPath(front);
    p.end();
    return canvas.image;
}

QImage UndoRedo(bool redo, double scale) {
    Canvas canvas(scale);
    QPainter& p = canvas.p;
    // Redo is undo mirrored: x becomes 22 - x, so the arc's centre moves from 12 to 10. The
    // translation has to come before the scaling, or the drawing would land left of the picture.
    if (redo) {
        p.translate(kWidth, 0);
        p.scale(-1, 1);
    }
    ArcArrow(p, {12, 13}, 7, -10, 160, QColor(40, 110, 220), 2.6);
    p.end();
    return canvas.image;
}

// A lit bulb: the hint.
QImage Hint(double scale) {
    Canvas canvas(scale);
    QPainter& p = canvas.p;
    p.setPen(QPen(QColor(150, 100, 0), 0.9));
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(11, 8), 5.2, 5.2);
    p.setBrush(QColor(150, 150, 160));
    p.setPen(QPen(kEdge, 0.8));
    p.drawRoundedRect(QRectF(8.6, 12.6, 4.8, 4.6), 1, 1);
    p.drawLine(QPointF(8.8, 14.9), QPointF(13.2, 14.9));
    p.setPen(QPen(QColor(255, 190, 0), 1.1));
    p.drawLine(QPointF(3, 3), QPointF(4.6, 4.6));
    p.drawLine(QPointF(19, 3), QPointF(17.4, 4.6));
    p.drawLine(QPointF(2, 9), QPointF(4, 9));
    p.drawLine(QPointF(20, 9), QPointF(18, 9));
    p.end();
    return canvas.image;
}

}  // namespace

QImage Disabled(const QImage& picture, double scale) {
    // Grey, pale, with a light edge below and to the right, as disabled
    // buttons have long looked.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    // This format stores colour apart from alpha, so the grey can be replaced freely while each
    // pixel keeps its own alpha and the smooth outline survives.
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int lum = qGray(line[x]);
            // Squeezes brightness into 112 to 184: black gives 112, white 184, and a brightness of
            // 41 gives 112 + 11 = 123.
            const int v = 112 + lum * 72 / 255;
            line[x] = qRgba(v, v, v, qAlpha(line[x]));
        }
    }
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    QImage highlight = grey;
    for (int y = 0; y < highlight.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(highlight.scanLine(y));
        for (int x = 0; x < highlight.width(); ++x)
            line[x] = qRgba(255, 255, 255, qAlpha(line[x]) * 3 / 4);
    }
    // The shift is in device pixels, since this painter is not scaled: 1, 2, 2 and 3 at densities
    // 1, 1.5, 2 and 3.
    const int edge = std::max(1, int(std::lround(scale)));
    // The highlight goes under the grey, so beside solid parts only its shifted rim shows.
    p.drawImage(edge, edge, highlight);
    p.drawImage(0, 0, grey);
    return result;
}

QList<PictureRecipe> ToolbarPictures() {
    using Draw = std::function<QImage(double)>;
    // A picture's place here becomes the number in its name, so Hint is toolbar/6. The loop's 7
    // must match the length.
    const Draw pictures[] = {NewGame,
                             Restart,
                             Save,
                             Load,
                             [](double s) { return UndoRedo(false, s); },
                             [](double s) { return UndoRedo(true, s); },
                             Hint};
    QList<PictureRecipe> list;
    for (int i = 0; i < 7; ++i) {
        const QString name = "toolbar/" + QString::number(i);
        list.append({name, pictures[i]});
        // The drawing function is captured by value because the array is gone once this function
        // returns. The picture is redrawn at the requested density, then greyed.
        list.append(
            {name + "-disabled", [draw = pictures[i]](double s) { return Disabled(draw(s), s); }});
    }
    return list;
}
