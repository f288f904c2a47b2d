#include "Courts.h"

#include "CardArt.h"

namespace {

const QColor kSkin(250, 222, 186);
const QColor kOutline(60, 40, 30);
const QColor kCream(252, 247, 230);
const QColor kGoldDark(170, 120, 20);

// Each suit dresses its court in its own colour.
QColor RobeColour(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return QColor(44, 62, 150);
        case Suit::Clubs:
            return QColor(32, 116, 72);
        case Suit::Diamonds:
            return QColor(214, 112, 20);
        case Suit::Hearts:
            return QColor(196, 28, 44);
    }
    return Qt::gray;
}

constexpr double kMiddle = 29.5;  // the card's vertical centre line
constexpr double kWaist = 40;     // where the two halves meet

void FillOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill,
                  double pen = 0.6) {
    painter.setPen(QPen(kOutline, pen));
    painter.setBrush(fill);
    painter.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Square shoulders filling the half frame, so the two halves together read
// as one body with a head at each end.
void DrawRobe(QPainter& painter, int rank, Suit suit) {
    QPainterPath robe;
    robe.moveTo(14, kWaist + 1);
    robe.lineTo(14, 36.5);
    robe.quadTo(14.5, 32.2, 20, 32);
    robe.lineTo(39, 32);
    robe.quadTo(44.5, 32.2, 45, 36.5);
    robe.lineTo(45, kWaist + 1);
    robe.closeSubpath();
    FillOutlined(painter, robe, RobeColour(suit));
    painter.setPen(Qt::NoPen);
    switch (rank) {
        case 13: {
            // An ermine collar over the shoulders.
            QPainterPath cape;
            cape.moveTo(15, 35.2);
            cape.quadTo(15.5, 32.6, 20, 32.5);
            cape.lineTo(39, 32.5);
            cape.quadTo(43.5, 32.6, 44, 35.2);
            cape.quadTo(29.5, 37.2, 15, 35.2);
            cape.closeSubpath();
            FillOutlined(painter, cape, Qt::white, 0.5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink::kBlack);
            for (double x : {18.5, 23.0, 35.5, 40.0}) painter.drawRect(QRectF(x, 33.3, 0.9, 1.6));
            break;
        }
        case 12: {
            // A lace yoke and a pendant.
            QPainterPath yoke;
            yoke.moveTo(21, 32.2);
            yoke.quadTo(29.5, 41, 38, 32.2);
            yoke.closeSubpath();
            FillOutlined(painter, yoke, Qt::white, 0.5);
            painter.setPen(QPen(ink::kGold, 0.8));
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(QRectF(25.5, 29.5, 8, 6), 200 * 16, 140 * 16);
            painter.setPen(QPen(kOutline, 0.3));
            painter.setBrush(QColor(40, 150, 200));
            painter.drawEllipse(QPointF(kMiddle, 35.7), 1.1, 1.1);
            break;
        }
        default: {
            // A striped tunic with a small collar.
            painter.setBrush(ink::kGold);
            for (double x : {20.5, 26.5, 31.5, 37.5})
                painter.drawRect(QRectF(x, 32.5, 1.4, kWaist - 32));
            QPainterPath collar;
            collar.moveTo(25, 32);
            collar.lineTo(kMiddle, 35.5);
            collar.lineTo(34, 32);
            collar.closeSubpath();
            FillOutlined(painter, collar, Qt::white, 0.5);
            break;
        }
    }
}

// The hand that holds the figure's emblem, on the right.
void DrawHand(QPainter& painter, Suit suit, QPointF at) {
    QPainterPath sleeve;
    sleeve.moveTo(at.x() - 3, kWaist + 1);
    sleeve.lineTo(at.x() - 2.5, at.y());
    sleeve.lineTo(at.x() + 2.5, at.y());
    sleeve.lineTo(at.x() + 3, kWaist + 1);
    sleeve.closeSubpath();
    FillOutlined(painter, sleeve, RobeColour(suit).darker(125), 0.5);
    QPainterPath hand;
    hand.addEllipse(at, 1.9, 1.7);
    FillOutlined(painter, hand, kSkin, 0.5);
}

void DrawHead(QPainter& painter) {
    QPainterPath neck;
    neck.addRect(QRectF(27.5, 28, 4, 3.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSkin);
    painter.drawPath(neck);
    QPainterPath head;
    head.addEllipse(QPointF(kMiddle, 25), 4.3, 4.9);
    FillOutlined(painter, head, kSkin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawEllipse(QPointF(27.8, 24.6), 0.55, 0.55);
    painter.drawEllipse(QPointF(31.2, 24.6), 0.55, 0.55);
    painter.setPen(QPen(QColor(170, 60, 60), 0.7));
    painter.drawLine(QPointF(28.6, 27.6), QPointF(30.4, 27.6));
}

const QPointF kHand(40.5, 36.5);

void DrawKing(QPainter& painter, Suit suit) {
    DrawRobe(painter, 13, suit);
    // A sceptre topped with an orb and a cross.
    painter.setPen(QPen(kGoldDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(40.5, kWaist), QPointF(40.5, 20));
    painter.setPen(QPen(kGoldDark, 0.9));
    painter.drawLine(QPointF(40.5, 15.2), QPointF(40.5, 18));
    painter.drawLine(QPointF(39.3, 16.3), QPointF(41.7, 16.3));
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(ink::kGold);
    painter.drawEllipse(QPointF(40.5, 19.4), 1.8, 1.8);
    DrawHand(painter, suit, kHand);
    DrawHead(painter);
    // Beard and moustache.
    QPainterPath beard;
    beard.moveTo(25.3, 25.2);
    beard.cubicTo(25.5, 30, 27.5, 32.8, kMiddle, 33.6);
    beard.cubicTo(31.5, 32.8, 33.5, 30, 33.7, 25.2);
    beard.cubicTo(32.5, 27.8, 31, 27, kMiddle, 26.8);
    beard.cubicTo(28, 27, 26.5, 27.8, 25.3, 25.2);
    FillOutlined(painter, beard, QColor(128, 84, 44), 0.5);
    // A crown of three points with a jewel.
    const QPainterPath crown = Polygon({{24.6, 21.8},
                                        {24.0, 15.6},
                                        {27, 18.6},
                                        {kMiddle, 15.0},
                                        {32, 18.6},
                                        {35.0, 15.6},
                                        {34.4, 21.8}});
    FillOutlined(painter, crown, ink::kGold, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 20, 40));
    painter.drawEllipse(QPointF(kMiddle, 20.0), 1.0, 1.0);
}

void DrawQueen(QPainter& painter, Suit suit) {
    DrawRobe(painter, 12, suit);
    // Long fair hair, falling over the shoulders.
    QPainterPath hair;
    hair.moveTo(kMiddle, 18.3);
    hair.cubicTo(22.5, 18.3, 22, 27, 21.5, 35);
    hair.quadTo(24, 34, 25, 31);
    hair.lineTo(34, 31);
    hair.quadTo(35, 34, 37.5, 35);
    hair.cubicTo(37, 27, 36.5, 18.3, kMiddle, 18.3);
    hair.closeSubpath();
    FillOutlined(painter, hair, QColor(236, 186, 70), 0.5);
    // A rose held up in the right hand.
    painter.setPen(QPen(QColor(40, 120, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kHand, QPointF(40.5, 27));
    painter.setPen(QPen(kOutline, 0.4));
    painter.setBrush(QColor(222, 30, 80));
    painter.drawEllipse(QPointF(40.5, 25.6), 2.5, 2.5);
    painter.setBrush(QColor(250, 120, 150));
    painter.drawEllipse(QPointF(40.5, 25.6), 1.1, 1.1);
    DrawHand(painter, suit, kHand);
    DrawHead(painter);
    // A tiara: a low band with pearls.
    QPainterPath band;
    band.moveTo(25, 21.2);
    band.quadTo(kMiddle, 18.4, 34, 21.2);
    band.lineTo(34, 22);
    band.quadTo(kMiddle, 19.4, 25, 22);
    band.closeSubpath();
    FillOutlined(painter, band, ink::kGold, 0.4);
    painter.setPen(QPen(kOutline, 0.3));
    painter.setBrush(Qt::white);
    for (double x : {26.5, 29.5, 32.5})
        painter.drawEllipse(QPointF(x, x == 29.5 ? 17.6 : 18.6), 1.1, 1.1);
}

void DrawJack(QPainter& painter, Suit suit) {
    DrawRobe(painter, 11, suit);
    // A halberd: shaft, axe blade and point.
    painter.setPen(QPen(QColor(120, 80, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(40.5, kWaist), QPointF(40.5, 18));
    const QColor steel(205, 210, 222);
    FillOutlined(painter, Polygon({{40.5, 14.6}, {41.8, 18.5}, {39.2, 18.5}}), steel, 0.4);
    QPainterPath blade;
    blade.moveTo(40.5, 19.5);
    blade.quadTo(45.5, 19.2, 45.5, 24);
    blade.quadTo(43, 22.4, 40.5, 23.4);
    blade.closeSubpath();
    FillOutlined(painter, blade, steel, 0.4);
    DrawHand(painter, suit, kHand);
    // Short dark hair below the cap.
    QPainterPath hair;
    hair.addEllipse(QPointF(kMiddle, 23.6), 5.2, 5.0);
    FillOutlined(painter, hair, QColor(96, 60, 28), 0.4);
    DrawHead(painter);
    // A flat cap tilted to one side, with a long feather.
    QPainterPath feather;
    feather.moveTo(31.5, 19.5);
    feather.cubicTo(34, 15, 37.5, 14.5, 38.5, 15.6);
    feather.cubicTo(36.5, 16.8, 34.5, 18.5, 32.5, 20.5);
    feather.closeSubpath();
    FillOutlined(painter, feather, Qt::white, 0.4);
    QPainterPath cap;
    cap.addEllipse(QPointF(28.6, 20.2), 6.2, 2.7);
    FillOutlined(painter, cap, RobeColour(suit).darker(130), 0.5);
    painter.setPen(QPen(ink::kGold, 0.9));
    painter.drawLine(QPointF(23.4, 21.2), QPointF(34, 21.2));
}

void DrawHalf(QPainter& painter, int rank, Suit suit) {
    switch (rank) {
        case 11:
            DrawJack(painter, suit);
            break;
        case 12:
            DrawQueen(painter, suit);
            break;
        default:
            DrawKing(painter, suit);
            break;
    }
    // The suit beside the figure's head.
    painter.fillPath(SuitPath(suit, QRectF(13.5, 17, 6, 7)), SuitInk(suit));
}

}  // namespace

void DrawCourt(QPainter& painter, int rank, Suit suit) {
    const QRectF frame(11.5, 15.5, kCardWidth - 23, kCardHeight - 31);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCream);
    painter.drawRect(frame);
    painter.save();
    painter.setClipRect(frame);
    DrawHalf(painter, rank, suit);
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    DrawHalf(painter, rank, suit);
    painter.restore();
    painter.setPen(QPen(ink::kGold, 0.8));
    painter.drawLine(QPointF(frame.left(), kWaist), QPointF(frame.right(), kWaist));
    painter.setPen(QPen(SuitInk(suit), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}
