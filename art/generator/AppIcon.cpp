// The program's icon: the ace of hearts fanned over a face-down card, on a
// rounded square of green baize. It is drawn for every size of the hicolor
// theme rather than scaled from one picture, so the small sizes stay sharp:
// below 48 pixels the cards lose their corner marks and the baize its rim.

#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <optional>

#include "Suits.h"

namespace {

// Everything is laid out on a 256 x 256 square and scaled to the size asked.
constexpr double kSide = 256;

void Baize(QPainter& p, bool small) {
    const QRectF square(8, 8, kSide - 16, kSide - 16);
    QRadialGradient felt(square.center() - QPointF(24, 32), kSide * 0.75);
    felt.setColorAt(0, QColor(46, 150, 84));
    felt.setColorAt(1, QColor(14, 84, 44));
    p.setPen(small ? Qt::NoPen : QPen(QColor(10, 52, 28), 6));
    p.setBrush(felt);
    p.drawRoundedRect(square, 44, 44);
    if (small) return;
    // A thin gold rim just inside the edge, as on a card table.
    p.setPen(QPen(ink::kGold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(square.adjusted(12, 12, -12, -12), 34, 34);
}

// One card centred on `centre`, turned by `angle` degrees: its back, or the
// ace of `suit`.
void Card(QPainter& p, QPointF centre, double angle, std::optional<Suit> suit, bool small) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-62, -86, 124, 172);
    // A soft shadow on the baize lifts the card off it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(card.translated(5, 7), 14, 14);
    p.setPen(QPen(ink::kBorder, small ? 5 : 3));
    p.setBrush(suit ? QColor(Qt::white) : QColor(40, 80, 170));
    p.drawRoundedRect(card, 14, 14);
    if (!suit) {
        // The back: a light frame inside the edge, and a lattice within it
        // where there are pixels enough to show one.
        const QRectF frame = card.adjusted(13, 13, -13, -13);
        p.setPen(QPen(QColor(150, 180, 235), small ? 9 : 5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(frame, 6, 6);
        if (!small) {
            p.save();
            p.setClipRect(frame.adjusted(6, 6, -6, -6));
            p.setPen(QPen(QColor(95, 130, 205), 3));
            for (double d = -200; d < 200; d += 20) {
                p.drawLine(QPointF(d, -100), QPointF(d + 200, 100));
                p.drawLine(QPointF(d, 100), QPointF(d + 200, -100));
            }
            p.restore();
        }
        p.restore();
        return;
    }
    const QColor colour = SuitInk(*suit);
    if (small) {
        // One big symbol is all a tiny icon can show.
        p.fillPath(SuitPath(*suit, QRectF(-46, -50, 92, 100)), colour);
    } else {
        p.fillPath(SuitPath(*suit, QRectF(-36, -38, 72, 78)), colour);
        // The ace's corner marks, as on the game's own cards.
        p.setPen(colour);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(34);
        p.setFont(font);
        p.drawText(QRectF(-58, -84, 40, 36), Qt::AlignCenter, QStringLiteral("A"));
        p.fillPath(SuitPath(*suit, QRectF(-50, -48, 24, 26)), colour);
        p.rotate(180);
        p.drawText(QRectF(-58, -84, 40, 36), Qt::AlignCenter, QStringLiteral("A"));
        p.fillPath(SuitPath(*suit, QRectF(-50, -48, 24, 26)), colour);
    }
    p.restore();
}

}  // namespace

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / kSide, size / kSide);
    const bool small = size < 48;
    Baize(p, small);
    Card(p, {100, 132}, -14, std::nullopt, small);
    Card(p, {156, 126}, 12, Suit::Hearts, small);
    p.end();
    return image;
}
