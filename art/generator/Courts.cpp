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

void DrawRobe(QPainter& painter, Suit suit) {
    QPainterPath robe;
    robe.moveTo(15.5, kWaist);
    robe.cubicTo(15.5, 33, 22, 30.5, kMiddle, 30.5);
    robe.cubicTo(37, 30.5, 43.5, 33, 43.5, kWaist);
    robe.closeSubpath();
    FillOutlined(painter, robe, RobeColour(suit));
    // A gold collar and a band down the front.
    painter.setPen(QPen(ink::kGold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{23.5, 31.5}, {kMiddle, 36}, {35.5, 31.5}}));
    painter.drawLine(QPointF(kMiddle, 36), QPointF(kMiddle, kWaist));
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

void DrawKing(QPainter& painter, Suit suit) {
    // Sceptre, held upright on the right.
    painter.setPen(QPen(kGoldDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(40.5, kWaist), QPointF(40.5, 20));
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(ink::kGold);
    painter.drawEllipse(QPointF(40.5, 19), 1.9, 1.9);
    DrawRobe(painter, suit);
    DrawHead(painter);
    // Beard and moustache.
    QPainterPath beard;
    beard.moveTo(25.4, 25.5);
    beard.cubicTo(25.6, 30, 27.5, 32.5, kMiddle, 33.2);
    beard.cubicTo(31.5, 32.5, 33.4, 30, 33.6, 25.5);
    beard.cubicTo(32.5, 27.8, 31, 27, kMiddle, 26.8);
    beard.cubicTo(28, 27, 26.5, 27.8, 25.4, 25.5);
    FillOutlined(painter, beard, QColor(150, 110, 70), 0.5);
    // A crown of three points with jewels.
    const QPainterPath crown = Polygon({{24.8, 21.8},
                                        {24.3, 16.2},
                                        {27, 18.8},
                                        {kMiddle, 15.4},
                                        {32, 18.8},
                                        {34.7, 16.2},
                                        {34.2, 21.8}});
    FillOutlined(painter, crown, ink::kGold, 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 20, 40));
    painter.drawEllipse(QPointF(kMiddle, 19.8), 0.9, 0.9);
}

void DrawQueen(QPainter& painter, Suit suit) {
    // Long hair behind the head, falling to the shoulders.
    QPainterPath hair;
    hair.moveTo(kMiddle, 18.5);
    hair.cubicTo(23, 18.5, 22.5, 26, 22.5, 33);
    hair.lineTo(36.5, 33);
    hair.cubicTo(36.5, 26, 36, 18.5, kMiddle, 18.5);
    hair.closeSubpath();
    DrawRobe(painter, suit);
    FillOutlined(painter, hair, QColor(176, 112, 36), 0.5);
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
    // A rose held on the right.
    painter.setPen(QPen(QColor(40, 120, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(38.5, 36), QPointF(40.5, 27));
    painter.setPen(QPen(kOutline, 0.4));
    painter.setBrush(QColor(230, 40, 90));
    painter.drawEllipse(QPointF(40.7, 25.8), 2.3, 2.3);
    painter.setBrush(QColor(250, 120, 150));
    painter.drawEllipse(QPointF(40.7, 25.8), 1.0, 1.0);
}

void DrawJack(QPainter& painter, Suit suit) {
    // A halberd on the right: shaft, blade and point.
    painter.setPen(QPen(QColor(120, 80, 40), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(41, kWaist), QPointF(41, 18));
    FillOutlined(painter, Polygon({{41, 15}, {42.2, 18.5}, {41, 18.5}, {39.8, 18.5}}),
                 QColor(200, 205, 215), 0.4);
    QPainterPath blade;
    blade.moveTo(41, 19.5);
    blade.quadTo(45.5, 19.5, 45.5, 23.5);
    blade.quadTo(43, 22, 41, 23);
    blade.closeSubpath();
    FillOutlined(painter, blade, QColor(200, 205, 215), 0.4);
    DrawRobe(painter, suit);
    // Short hair below the cap.
    QPainterPath hair;
    hair.addEllipse(QPointF(kMiddle, 23.5), 5.2, 5.0);
    FillOutlined(painter, hair, QColor(90, 60, 30), 0.4);
    DrawHead(painter);
    // A flat cap tilted to one side, with a long feather.
    QPainterPath feather;
    feather.moveTo(31.5, 19.5);
    feather.cubicTo(34, 15.5, 37, 15, 38.5, 16.2);
    feather.cubicTo(36.5, 17, 34.5, 18.5, 32.5, 20.5);
    feather.closeSubpath();
    FillOutlined(painter, feather, Qt::white, 0.4);
    QPainterPath cap;
    cap.addEllipse(QPointF(28.8, 20.3), 6.0, 2.6);
    FillOutlined(painter, cap, RobeColour(suit), 0.5);
    painter.setPen(QPen(ink::kGold, 0.9));
    painter.drawLine(QPointF(23.6, 21.2), QPointF(34, 21.2));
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
