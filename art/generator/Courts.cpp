/*
 * Paints the picture panel of a king, queen or jack in game-pixel coordinates, so the caller must
 * have scaled the painter already. One upright half figure is drawn, then the same code runs again
 * with the painter turned 180 degrees about the card's centre, which makes the two ends match.
 * Within a half, layers go from back to front: robe, emblem, hand, hair and head, then beard or
 * headgear, with the suit symbol last. The helpers change the painter's pen and brush and do not
 * restore them, so each step sets its own before drawing.
 */
#include "Courts.h"

#include <cmath>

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
    // Reached only by a value outside the four suits; leaving out a default lets the compiler warn
    // when an enumerator is not handled.
    return Qt::gray;
}

constexpr double kMiddle = 29.5;  // the card's vertical centre line
constexpr double kWaist = 40;     // where the two halves meet
// The frame spans the card between the side margins and the index strips.
const QRectF kFrame(6.5, 15.5, 46, 49);
// The head, large enough for a face to read at 1x.
const QPointF kHead(kMiddle, 25.2);
// Half-widths: the head spans 24.1 to 34.9 across and 19.3 to 31.1 down. Hair and headgear are
// placed from these or by fixed numbers that match them, so moving the head means checking both.
constexpr double kHeadX = 5.4, kHeadY = 5.9;

// The stroke is centred on the edge, so a shape grows by half the pen's width on every side. The
// pen and brush stay set afterwards.
void FillOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill,
                  double pen = 0.6) {
    painter.setPen(QPen(kOutline, pen));
    painter.setBrush(fill);
    painter.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // Closing the path makes the outline run along the last side too.
    path.closeSubpath();
    return path;
}

// Broad shoulders filling the half frame from side to side, so the two halves
// together read as one body with a head at each end. Each rank wears its own
// robe: the King an ermine cape with a gold hem, the Queen a gown with a lace
// yoke and a necklace, the Jack a striped tunic with a collar.
void DrawRobe(QPainter& painter, int rank, Suit suit) {
    QPainterPath robe;
    // The robe goes one unit past the waist, so the two halves overlap and no cream shows through
    // at the join.
    robe.moveTo(8, kWaist + 1);
    robe.lineTo(8, 36);
    robe.quadTo(8.5, 31, 15, 30.6);
    robe.lineTo(44, 30.6);
    robe.quadTo(50.5, 31, 51, 36);
    robe.lineTo(51, kWaist + 1);
    robe.closeSubpath();
    FillOutlined(painter, robe, RobeColour(suit));
    switch (rank) {
        case 13: {
            QPainterPath cape;
            cape.moveTo(9, 35);
            cape.quadTo(9.5, 31.4, 15, 31.2);
            cape.lineTo(44, 31.2);
            cape.quadTo(49.5, 31.4, 50, 35);
            cape.quadTo(kMiddle, 38.5, 9, 35);
            cape.closeSubpath();
            FillOutlined(painter, cape, Qt::white, 0.5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink::kBlack);
            // The spots leave out the middle, where the beard hangs down to about 36.7.
            for (double x : {12.5, 17.0, 21.5, 37.5, 42.0, 46.5})
                painter.drawRect(QRectF(x, 32.4, 1.0, 1.8));
            painter.setBrush(ink::kGold);
            painter.drawRect(QRectF(8.5, 38.6, 42, 1.4));
            break;
        }
        case 12: {
            QPainterPath yoke;
            yoke.moveTo(19, 30.8);
            yoke.quadTo(kMiddle, 41, 40, 30.8);
            yoke.closeSubpath();
            FillOutlined(painter, yoke, Qt::white, 0.5);
            painter.setPen(QPen(kOutline, 0.3));
            painter.setBrush(Qt::white);
            for (int i = 0; i <= 6; ++i) {
                const double t = i / 6.0;
                // Seven beads from x = 23 to 36, hung along half a sine wave: the end ones sit at
                // 32.2 and the middle one at 35.6, just touching the pendant below.
                painter.drawEllipse(QPointF(23 + 13 * t, 32.2 + 3.4 * std::sin(M_PI * t)), 0.75,
                                    0.75);
            }
            painter.setBrush(QColor(40, 150, 200));
            painter.drawEllipse(QPointF(kMiddle, 36.8), 1.3, 1.3);
            break;
        }
        // The jack; each figure passes its own rank as a constant, so no other value gets here.
        default: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink::kGold);
            for (double x : {12.5, 18.5, 38.5, 44.5})
                painter.drawRect(QRectF(x, 31, 1.6, kWaist - 31));
            QPainterPath collar;
            collar.moveTo(22, 30.6);
            collar.lineTo(kMiddle, 36.5);
            collar.lineTo(37, 30.6);
            collar.closeSubpath();
            FillOutlined(painter, collar, Qt::white, 0.5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink::kGold);
            painter.drawEllipse(QPointF(kMiddle, 38.3), 1.0, 1.0);
            break;
        }
    }
}

// The hand that holds the figure's emblem, on the right.
const QPointF kHand(44.5, 35.5);

// Call this after the emblem is drawn: the hand has to cover the shaft or stem to seem to grip it.
// The sleeve is a darker robe colour so that it stands out from the robe behind it.
void DrawHand(QPainter& painter, Suit suit) {
    QPainterPath sleeve;
    sleeve.moveTo(kHand.x() - 3.6, kWaist + 1);
    sleeve.lineTo(kHand.x() - 3, kHand.y());
    sleeve.lineTo(kHand.x() + 3, kHand.y());
    sleeve.lineTo(kHand.x() + 3.6, kWaist + 1);
    sleeve.closeSubpath();
    FillOutlined(painter, sleeve, RobeColour(suit).darker(125), 0.5);
    QPainterPath hand;
    // Centred on the sleeve's top edge, so it hides the cuff line.
    hand.addEllipse(kHand, 2.3, 2.0);
    FillOutlined(painter, hand, kSkin, 0.5);
}

// The face: eyes under brows, a nose and a mouth. A queen's mouth is red and
// her lashes dark; a king's brows are heavy.
void DrawHead(QPainter& painter, int rank) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSkin);
    // The neck has no outline and goes first, so the head's outline forms the chin over it, while
    // its lower end overlaps the robe.
    painter.drawRect(QRectF(kMiddle - 2.4, kHead.y() + 3.5, 4.8, 3.6));
    QPainterPath head;
    head.addEllipse(kHead, kHeadX, kHeadY);
    FillOutlined(painter, head, kSkin);
    // The features are all placed from the eye line at 24.8: brows about 1.7 above, the mouth 3.9
    // below at 28.7.
    const double eyeY = kHead.y() - 0.4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawEllipse(QPointF(kMiddle - 2.1, eyeY), 0.75, 0.8);
    painter.drawEllipse(QPointF(kMiddle + 2.1, eyeY), 0.75, 0.8);
    painter.setPen(QPen(kOutline, rank == 13 ? 0.9 : 0.5));
    // The outer ends are 0.2 higher than the inner ones.
    painter.drawLine(QPointF(kMiddle - 3.3, eyeY - 1.8), QPointF(kMiddle - 1.0, eyeY - 1.6));
    painter.drawLine(QPointF(kMiddle + 1.0, eyeY - 1.6), QPointF(kMiddle + 3.3, eyeY - 1.8));
    painter.setPen(QPen(QColor(200, 150, 120), 0.6));
    painter.drawLine(QPointF(kMiddle, eyeY + 0.6), QPointF(kMiddle - 0.5, eyeY + 2.4));
    painter.setPen(QPen(rank == 12 ? QColor(210, 40, 60) : QColor(170, 70, 60), 0.9));
    painter.drawLine(QPointF(kMiddle - 1.3, eyeY + 3.9), QPointF(kMiddle + 1.3, eyeY + 3.9));
}

void DrawKing(QPainter& painter, Suit suit) {
    DrawRobe(painter, 13, suit);
    // A sceptre topped with an orb and a cross.
    painter.setPen(QPen(kGoldDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops inside the orb, whose circle reaches from 17.9 to 22.1. The orb is drawn
    // after the shaft and the cross, and so hides the ends of both.
    painter.drawLine(QPointF(kHand.x(), kWaist), QPointF(kHand.x(), 20.5));
    painter.setPen(QPen(kGoldDark, 1.0));
    painter.drawLine(QPointF(kHand.x(), 15.6), QPointF(kHand.x(), 18.4));
    painter.drawLine(QPointF(kHand.x() - 1.4, 16.8), QPointF(kHand.x() + 1.4, 16.8));
    painter.setPen(QPen(kOutline, 0.5));
    painter.setBrush(ink::kGold);
    painter.drawEllipse(QPointF(kHand.x(), 20), 2.1, 2.1);
    DrawHand(painter, suit);
    // Hair at the sides of the head.
    QPainterPath hair;
    // 1.1 wider than the head on each side and drawn before it, so only a rim of hair remains in
    // view.
    hair.addEllipse(QPointF(kMiddle, kHead.y() - 0.5), kHeadX + 1.1, kHeadY - 0.2);
    FillOutlined(painter, hair, QColor(150, 150, 156), 0.4);
    DrawHead(painter, 13);
    // A full beard down over the chest, and a moustache.
    const QColor beardColour(140, 140, 146);
    QPainterPath beard;
    // The outline runs down the left cheek to the tip, up the right one, then back under the mouth
    // to its start. That inner edge dips only to 29.8, which leaves the face above it open.
    beard.moveTo(kMiddle - 5.3, kHead.y() + 0.4);
    beard.cubicTo(kMiddle - 5.4, kHead.y() + 7, kMiddle - 3, kHead.y() + 10.5, kMiddle,
                  kHead.y() + 11.5);
    beard.cubicTo(kMiddle + 3, kHead.y() + 10.5, kMiddle + 5.4, kHead.y() + 7, kMiddle + 5.3,
                  kHead.y() + 0.4);
    beard.cubicTo(kMiddle + 3.5, kHead.y() + 3.2, kMiddle + 2, kHead.y() + 4.6, kMiddle,
                  kHead.y() + 4.6);
    beard.cubicTo(kMiddle - 2, kHead.y() + 4.6, kMiddle - 3.5, kHead.y() + 3.2, kMiddle - 5.3,
                  kHead.y() + 0.4);
    FillOutlined(painter, beard, beardColour, 0.5);
    QPainterPath moustache;
    // Drawn over the beard and partly over the mouth line, so it has to come after both.
    moustache.moveTo(kMiddle, kHead.y() + 2.2);
    moustache.quadTo(kMiddle - 3.2, kHead.y() + 1.8, kMiddle - 3.8, kHead.y() + 4.2);
    moustache.quadTo(kMiddle - 1.5, kHead.y() + 3.2, kMiddle, kHead.y() + 3.6);
    moustache.quadTo(kMiddle + 1.5, kHead.y() + 3.2, kMiddle + 3.8, kHead.y() + 4.2);
    moustache.quadTo(kMiddle + 3.2, kHead.y() + 1.8, kMiddle, kHead.y() + 2.2);
    FillOutlined(painter, moustache, beardColour.darker(115), 0.4);
    // A tall crown of three points with jewels.
    const QPainterPath crown = Polygon({{kMiddle - 6, 21.6},
                                        {kMiddle - 6.6, 14.6},
                                        {kMiddle - 3, 17.8},
                                        {kMiddle, 13.8},
                                        {kMiddle + 3, 17.8},
                                        {kMiddle + 6.6, 14.6},
                                        {kMiddle + 6, 21.6}});
    FillOutlined(painter, crown, ink::kGold, 0.5);
    // The jewels sit in the solid band below the notches at 17.8.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 20, 40));
    painter.drawEllipse(QPointF(kMiddle, 19.8), 1.2, 1.2);
    painter.setBrush(QColor(30, 110, 200));
    painter.drawEllipse(QPointF(kMiddle - 3.6, 20), 0.8, 0.8);
    painter.drawEllipse(QPointF(kMiddle + 3.6, 20), 0.8, 0.8);
}

void DrawQueen(QPainter& painter, Suit suit) {
    DrawRobe(painter, 12, suit);
    // Long fair hair, falling over the shoulders.
    QPainterPath hair;
    // Mirrored about the centre line: each pair of x values adds up to 59. Between the locks the
    // hair ends at 31, which leaves the middle of the necklace visible. The head comes later and
    // covers the rest of the middle.
    hair.moveTo(kMiddle, 17.6);
    hair.cubicTo(20.5, 17.6, 20, 28, 18.5, 36.5);
    hair.quadTo(22, 35.5, 23.5, 31);
    hair.lineTo(35.5, 31);
    hair.quadTo(37, 35.5, 40.5, 36.5);
    hair.cubicTo(39, 28, 38.5, 17.6, kMiddle, 17.6);
    hair.closeSubpath();
    FillOutlined(painter, hair, QColor(236, 186, 70), 0.5);
    // A rose held up in the right hand.
    painter.setPen(QPen(QColor(40, 120, 50), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The stem ends at 25, inside the bloom, which reaches down to 25.8 and is drawn over it. The
    // hand then covers the lower end.
    painter.drawLine(kHand, QPointF(kHand.x(), 25));
    painter.setPen(QPen(kOutline, 0.4));
    painter.setBrush(QColor(222, 30, 80));
    painter.drawEllipse(QPointF(kHand.x(), 22.8), 3.0, 3.0);
    painter.setBrush(QColor(250, 120, 150));
    painter.drawEllipse(QPointF(kHand.x(), 22.8), 1.3, 1.3);
    DrawHand(painter, suit);
    DrawHead(painter, 12);
    // A fringe of hair over the brow, and a tiara of pearls.
    QPainterPath fringe;
    // The lower edge arches from 23.7 at the temples to 21.6 in the middle, high enough to keep
    // the brows at about 23 in view.
    fringe.moveTo(kMiddle - 5.4, kHead.y() - 1.5);
    fringe.quadTo(kMiddle - 4.5, kHead.y() - 6.6, kMiddle, kHead.y() - 6.2);
    fringe.quadTo(kMiddle + 4.5, kHead.y() - 6.6, kMiddle + 5.4, kHead.y() - 1.5);
    fringe.quadTo(kMiddle + 2.5, kHead.y() - 4.2, kMiddle, kHead.y() - 3.6);
    fringe.quadTo(kMiddle - 2.5, kHead.y() - 4.2, kMiddle - 5.4, kHead.y() - 1.5);
    FillOutlined(painter, fringe, QColor(236, 186, 70), 0.4);
    QPainterPath band;
    // Two arcs form the band; a quadratic curve rises only halfway to its control point, so the
    // upper edge peaks at 19.1, not 17.6.
    band.moveTo(kMiddle - 5, 20.6);
    band.quadTo(kMiddle, 17.6, kMiddle + 5, 20.6);
    band.lineTo(kMiddle + 5, 21.5);
    band.quadTo(kMiddle, 18.6, kMiddle - 5, 21.5);
    band.closeSubpath();
    FillOutlined(painter, band, ink::kGold, 0.4);
    painter.setPen(QPen(kOutline, 0.3));
    painter.setBrush(Qt::white);
    for (double dx : {-3.2, 0.0, 3.2})
        painter.drawEllipse(QPointF(kMiddle + dx, dx == 0 ? 16.8 : 18.0), 1.2, 1.2);
}

void DrawJack(QPainter& painter, Suit suit) {
    DrawRobe(painter, 11, suit);
    // A halberd: shaft, axe blade and point.
    painter.setPen(QPen(QColor(120, 80, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(kHand.x(), kWaist), QPointF(kHand.x(), 17.5));
    const QColor steel(205, 210, 222);
    // The point starts at 18, below the shaft's end at 17.5, and so hides its round cap.
    FillOutlined(painter,
                 Polygon({{kHand.x(), 13.6}, {kHand.x() + 1.5, 18}, {kHand.x() - 1.5, 18}}), steel,
                 0.4);
    QPainterPath blade;
    // The closing side runs up the middle of the shaft, so the blade looks fixed to it.
    blade.moveTo(kHand.x(), 19);
    blade.quadTo(kHand.x() + 6, 18.6, kHand.x() + 6, 24.5);
    blade.quadTo(kHand.x() + 3, 22.6, kHand.x(), 23.6);
    blade.closeSubpath();
    FillOutlined(painter, blade, steel, 0.4);
    DrawHand(painter, suit);
    // Short dark curls round the head.
    QPainterPath hair;
    // Raised by 0.8 as well as widened, so the curls frame the sides and top of the head but end
    // above the chin.
    hair.addEllipse(QPointF(kMiddle, kHead.y() - 0.8), kHeadX + 1.0, kHeadY);
    FillOutlined(painter, hair, QColor(96, 60, 28), 0.4);
    DrawHead(painter, 11);
    // A flat cap tilted to one side, with a long feather.
    QPainterPath feather;
    // The feather's root lies within the cap's ellipse, so it must be drawn before the cap to look
    // tucked in.
    feather.moveTo(32, 19);
    feather.cubicTo(35, 13.5, 39, 13, 40.2, 14.4);
    feather.cubicTo(37.8, 15.8, 35.5, 17.8, 33.2, 20.2);
    feather.closeSubpath();
    FillOutlined(painter, feather, Qt::white, 0.4);
    QPainterPath cap;
    cap.addEllipse(QPointF(kMiddle - 1, 19.4), 7.2, 3.0);
    FillOutlined(painter, cap, RobeColour(suit).darker(130), 0.5);
    painter.setPen(QPen(ink::kGold, 1.0));
    // At this height the cap is about 13.2 wide, so the 12-wide gold band stays inside it.
    painter.drawLine(QPointF(kMiddle - 7, 20.6), QPointF(kMiddle + 5, 20.6));
}

// One upright half. Rank 11 is a jack and 12 a queen; everything else is drawn as a king, so
// callers should pass only 11 to 13.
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
    painter.fillPath(SuitPath(suit, QRectF(9.5, 17.5, 8, 9.5)), SuitInk(suit));
}

}  // namespace

void DrawCourt(QPainter& painter, int rank, Suit suit) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCream);
    painter.drawRect(kFrame);
    painter.save();
    // The clip keeps tall pieces out of the index strips: the crown's middle point is at 13.8 and
    // the halberd's at 13.6, both above the frame's top at 15.5.
    painter.setClipRect(kFrame);
    DrawHalf(painter, rank, suit);
    // Together these map (x, y) to (59 - x, 80 - y). The centre line at 29.5, the waist at 40 and
    // the frame map onto themselves, so the halves meet without a shift; the hand at (44.5, 35.5)
    // lands at (14.5, 44.5).
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    DrawHalf(painter, rank, suit);
    // Ends the turn and the clip before the border is drawn; otherwise the outer half of its line
    // would be cut off.
    painter.restore();
    painter.setPen(QPen(ink::kGold, 0.8));
    // Covers the join, where the second half overlaps the first.
    painter.drawLine(QPointF(kFrame.left(), kWaist), QPointF(kFrame.right(), kWaist));
    painter.setPen(QPen(SuitInk(suit), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kFrame);
}
