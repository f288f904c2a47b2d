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

// The flared foot of spades and clubs, from the body down to the base. It is
// wide enough to show as a stem of its own on a mark 10 pixels wide.
QPainterPath Stem(double top) {
    QPainterPath stem;
    stem.moveTo(0.43, top);
    stem.lineTo(0.43, 0.80);
    stem.quadTo(0.42, 0.94, 0.22, 1.0);
    stem.lineTo(0.78, 1.0);
    stem.quadTo(0.58, 0.94, 0.57, 0.80);
    stem.lineTo(0.57, top);
    stem.closeSubpath();
    return stem;
}

// A sharp point on top, the body widest low down, the stem clear of it.
QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.56, 0.14, 1.0, 0.34, 1.0, 0.56);
    p.cubicTo(1.0, 0.70, 0.88, 0.76, 0.76, 0.76);
    p.cubicTo(0.64, 0.76, 0.56, 0.70, 0.50, 0.62);
    p.cubicTo(0.44, 0.70, 0.36, 0.76, 0.24, 0.76);
    p.cubicTo(0.12, 0.76, 0.0, 0.70, 0.0, 0.56);
    p.cubicTo(0.0, 0.34, 0.44, 0.14, 0.5, 0.0);
    p.closeSubpath();
    return p.united(Stem(0.66));
}

// Three round lobes that meet only at the middle, so the notches between them
// show even when the mark is small.
QPainterPath Club() {
    const double r = 0.225;
    QPainterPath p;
    for (QPointF leaf : {QPointF(0.5, 0.22), QPointF(0.225, 0.585), QPointF(0.775, 0.585)}) {
        QPainterPath circle;
        circle.addEllipse(leaf, r, r * 0.92);
        p = p.united(circle);
    }
    QPainterPath middle;
    middle.moveTo(0.5, 0.36);
    middle.lineTo(0.36, 0.63);
    middle.lineTo(0.64, 0.63);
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
