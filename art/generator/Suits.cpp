#include "Suits.h"

#include <QTransform>

namespace {

// Each shape is drawn in a unit square, then mapped onto the box.
QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(0.5, 0.98);
    p.cubicTo(0.36, 0.80, 0.02, 0.62, 0.02, 0.32);
    p.cubicTo(0.02, 0.12, 0.16, 0.02, 0.29, 0.02);
    p.cubicTo(0.40, 0.02, 0.47, 0.09, 0.50, 0.19);
    p.cubicTo(0.53, 0.09, 0.60, 0.02, 0.71, 0.02);
    p.cubicTo(0.84, 0.02, 0.98, 0.12, 0.98, 0.32);
    p.cubicTo(0.98, 0.62, 0.64, 0.80, 0.5, 0.98);
    p.closeSubpath();
    return p;
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.66, 0.30, 0.92, 0.5);
    p.quadTo(0.66, 0.70, 0.5, 1.0);
    p.quadTo(0.34, 0.70, 0.08, 0.5);
    p.quadTo(0.34, 0.30, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// The flared foot of spades and clubs, from the body down to the base.
QPainterPath Stem(double top) {
    QPainterPath stem;
    stem.moveTo(0.46, top);
    stem.cubicTo(0.45, 0.84, 0.38, 0.95, 0.27, 1.0);
    stem.lineTo(0.73, 1.0);
    stem.cubicTo(0.62, 0.95, 0.55, 0.84, 0.54, top);
    stem.closeSubpath();
    return stem;
}

QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.60, 0.16, 0.98, 0.34, 0.98, 0.58);
    p.cubicTo(0.98, 0.74, 0.86, 0.82, 0.74, 0.82);
    p.cubicTo(0.63, 0.82, 0.55, 0.76, 0.50, 0.68);
    p.cubicTo(0.45, 0.76, 0.37, 0.82, 0.26, 0.82);
    p.cubicTo(0.14, 0.82, 0.02, 0.74, 0.02, 0.58);
    p.cubicTo(0.02, 0.34, 0.40, 0.16, 0.5, 0.0);
    p.closeSubpath();
    return p.united(Stem(0.62));
}

QPainterPath Club() {
    const double r = 0.235;
    QPainterPath p;
    for (QPointF leaf : {QPointF(0.5, 0.25), QPointF(0.25, 0.58), QPointF(0.75, 0.58)}) {
        QPainterPath circle;
        circle.addEllipse(leaf, r, r);
        p = p.united(circle);
    }
    // Fills the gap where the three leaves meet.
    QPainterPath middle;
    middle.moveTo(0.5, 0.30);
    middle.lineTo(0.30, 0.56);
    middle.lineTo(0.5, 0.72);
    middle.lineTo(0.70, 0.56);
    middle.closeSubpath();
    return p.united(middle).united(Stem(0.55));
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
        case Suit::Spades:
            unit = Spade();
            break;
        case Suit::Clubs:
            unit = Club();
            break;
        case Suit::Diamonds:
            unit = Diamond();
            break;
        case Suit::Hearts:
            unit = Heart();
            break;
    }
    QTransform toBox;
    toBox.translate(box.x(), box.y());
    toBox.scale(box.width(), box.height());
    return toBox.map(unit);
}

QColor SuitInk(Suit suit) { return IsRed(suit) ? ink::kRed : ink::kBlack; }
