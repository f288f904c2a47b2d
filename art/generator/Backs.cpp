// The five backs: each a patterned panel inside a white margin, told apart
// at a glance by colour and pattern.

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "CardArt.h"
#include "Suits.h"

namespace {

// 52 x 73, from (3.5, 3.5) to (55.5, 76.5). The half coordinates let the 1-wide outline in
// DrawBack cover whole pixels at scale 1.
const QRectF kPanel(3.5, 3.5, kCardWidth - 7, kCardHeight - 7);

void Lattice(QPainter& painter) {
    painter.fillRect(kPanel, QColor(28, 58, 150));
    painter.setPen(QPen(QColor(110, 150, 225), 1));
    // Each line runs 80 across for 80 down, so the loop starts at -80 for its slanting lines to
    // reach the left edge. The overhang relies on the clip set by DrawBack.
    for (int k = -80; k < 140; k += 6) {
        painter.drawLine(QPointF(k, 0), QPointF(k + 80, 80));
        painter.drawLine(QPointF(k + 80, 0), QPointF(k, 80));
    }
    // A light dot in every other diamond.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 220, 255));
    // `(y / 6) % 2 * 3` starts the rows at 0, 3, 0, 3 and so on, which staggers the dots by half a
    // step.
    for (int y = 0; y < 80; y += 6)
        for (int x = (y / 6) % 2 * 3; x < 60; x += 6)
            painter.drawEllipse(QPointF(x + 0.5, y + 3.5), 0.8, 0.8);
}

void Argyle(QPainter& painter) {
    painter.fillRect(kPanel, QColor(150, 18, 30));
    const double w = 13, h = 16;
    for (int row = -1; row < 7; ++row)
        for (int col = -1; col < 6; ++col) {
            // Rows lie half a diamond apart and odd ones shift by 6.5, so the diamonds interlock.
            // Row -1 counts as odd too: -1 % 2 is -1, which is still true.
            const QPointF c(3.5 + col * w + (row % 2 ? w / 2 : 0), 3.5 + row * h / 2);
            QPolygonF diamond({{c.x(), c.y() - h / 2},
                               {c.x() + w / 2, c.y()},
                               {c.x(), c.y() + h / 2},
                               {c.x() - w / 2, c.y()}});
            painter.setPen(Qt::NoPen);
            painter.setBrush((row + col) % 2 ? QColor(196, 40, 52) : QColor(120, 10, 22));
            painter.drawPolygon(diamond);
        }
    painter.setPen(QPen(QColor(235, 190, 90), 0.7));
    // The lines keep the diamonds' slope, 13 across for 16 down, so 80 down moves 65 across. They
    // pass close to the diamonds' centres, not along their edges.
    for (double k = -80; k < 140; k += w) {
        painter.drawLine(QPointF(k, 3.5 - h / 2), QPointF(k + 80 * w / h, 3.5 - h / 2 + 80));
        painter.drawLine(QPointF(k + 80 * w / h, 3.5 - h / 2), QPointF(k, 3.5 - h / 2 + 80));
    }
}

void Waves(QPainter& painter) {
    painter.fillRect(kPanel, QColor(18, 104, 66));
    // Two families of sine lines crossing, as on engraved notes.
    for (int family = 0; family < 2; ++family) {
        painter.setPen(QPen(family ? QColor(150, 220, 170) : QColor(90, 170, 120), 0.8));
        for (double y0 = -4; y0 < 84; y0 += 4.5) {
            QPainterPath wave;
            for (double x = 0; x <= 60; x += 0.5) {
                // The second family is half a period out of phase, which mirrors its waves: one
                // crest meets the other's trough, and the two cross near every 15.7 units.
                const double y = y0 + 2.6 * std::sin(x / 5.0 + (family ? M_PI : 0));
                if (x == 0)
                    wave.moveTo(x, y);
                else
                    wave.lineTo(x, y);
            }
            // Without this the open path would be filled as well as stroked.
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(wave);
        }
    }
    // An oval cartouche in the middle.
    painter.setPen(QPen(QColor(230, 240, 220), 1.2));
    // The ground colour again, so the oval hides the waves already drawn beneath it.
    painter.setBrush(QColor(18, 104, 66));
    painter.drawEllipse(QPointF(29.5, 40), 12, 16);
    painter.setPen(QPen(QColor(150, 220, 170), 0.8));
    painter.drawEllipse(QPointF(29.5, 40), 9, 13);
    painter.fillPath(SuitPath(Suit::Clubs, QRectF(23.5, 33, 12, 14)), QColor(230, 240, 220));
}

// A five-pointed star as ten corners 36 degrees apart, outer and inner in turn. It starts at -90
// degrees, which is straight up because y grows downwards. A smaller `inner` makes sharper points.
QPainterPath Star(QPointF centre, double outer, double inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void NightSky(QPainter& painter) {
    QLinearGradient sky(0, 3, 0, 77);
    sky.setColorAt(0, QColor(14, 18, 64));
    sky.setColorAt(1, QColor(52, 30, 96));
    painter.fillRect(kPanel, sky);
    // Fixed places, so every build draws the same sky.
    const struct {
        double x, y, size;
    } stars[] = {{9, 9, 2.2},   {22, 7, 1.4}, {41, 10, 2.0}, {50, 20, 1.3}, {12, 24, 1.5},
                 {47, 33, 2.3}, {8, 40, 2.0}, {14, 57, 1.3}, {50, 52, 1.5}, {25, 70, 2.2},
                 {44, 68, 1.4}, {9, 70, 1.6}, {34, 58, 1.2}, {33, 18, 1.1}, {51, 74, 1.0}};
    painter.setPen(Qt::NoPen);
    for (const auto& s : stars)
        painter.fillPath(Star({s.x, s.y}, s.size, s.size * 0.45), ink::kGold);
    // A crescent moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(29.5, 40), 11, 11);
    QPainterPath bite;
    // The bite lies about 6.1 up and to the right of the moon's centre, which leaves a crescent at
    // most 11 + 6.1 - 9.5 = 7.6 thick, open to the upper right.
    bite.addEllipse(QPointF(34.5, 36.5), 9.5, 9.5);
    painter.fillPath(moon.subtracted(bite), QColor(245, 222, 140));
}

void Rings(QPainter& painter) {
    painter.fillRect(kPanel, QColor(36, 36, 44));
    // Overlapping circles on a triangular grid.
    const double r = 6, dx = r, dy = r * std::sqrt(3.0) / 2;
    painter.setPen(QPen(QColor(214, 168, 64), 0.7));
    painter.setBrush(Qt::NoBrush);
    for (int row = -2; row * dy < 90; ++row)
        for (int col = -2; col * dx < 70; ++col)
            painter.drawEllipse(QPointF(col * dx + (row % 2 ? dx / 2 : 0), row * dy), r, r);
    // A medallion in the middle.
    QRadialGradient glow(QPointF(29.5, 40), 13);
    glow.setColorAt(0, QColor(250, 215, 120));
    glow.setColorAt(1, QColor(170, 110, 30));
    painter.setPen(QPen(QColor(36, 36, 44), 1.5));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(29.5, 40), 12, 12);
    // The star reaches 8 up but only about 6.5 down, so it is set half a unit low to look centred.
    painter.fillPath(Star({29.5, 40.5}, 8, 3.4), QColor(36, 36, 44));
}

}  // namespace

QImage DrawBack(int design, double scale) {
    QImage card = BlankCard(Qt::white, scale);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painters work in game pixels. The clip must come after the scaling, since
    // it is given in the same units.
    painter.scale(scale, scale);
    QPainterPath panel;
    panel.addRoundedRect(kPanel, 2, 2);
    painter.setClipPath(panel);
    switch (design) {
        case 1:
            Lattice(painter);
            break;
        case 2:
            Argyle(painter);
            break;
        case 3:
            Waves(painter);
            break;
        case 4:
            NightSky(painter);
            break;
        // Design 5, and also whatever number is outside 1..4.
        default:
            Rings(painter);
            break;
    }
    // The outline straddles the panel's edge, so the clip would cut away its outer half.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kPanel, 2, 2);
    return card;
}
