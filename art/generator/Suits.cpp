#include "Suits.h"

#include <QTransform>

namespace {

// The union of unit-square shapes. Qt flattens curves into short lines when
// it unites paths, at steps fixed in the path's own units: uniting at a
// thousand times the size keeps the curves smooth however large the symbol.
QPainterPath Unite(std::initializer_list<QPainterPath> parts) {
    const QTransform up = QTransform::fromScale(1000, 1000);
    QPainterPath united;
    for (const QPainterPath& part : parts) united = united.united(up.map(part));
    return QTransform::fromScale(0.001, 0.001).map(united);
}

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
    return Unite({p, Stem(0.66)});
}

// Three round lobes held apart, joined only by the stem running up between
// them, so even a mark 10 pixels wide shows three separate lobes with light
// between them where a spade is solid.
QPainterPath Club() {
    const double r = 0.205;
    QPainterPath top, left, right, middle;
    top.addEllipse(QPointF(0.5, 0.215), r, r * 0.95);
    left.addEllipse(QPointF(0.205, 0.6), r, r * 0.95);
    right.addEllipse(QPointF(0.795, 0.6), r, r * 0.95);
    middle.addRect(QRectF(0.44, 0.36, 0.12, 0.3));
    return Unite({top, left, right, middle, Stem(0.55)});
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
