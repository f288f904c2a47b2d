// The pile bases and the "Tool" picture.

#include "ProgramArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "Model.h"
#include "Suits.h"

namespace {

using tarlen::kBaseHeight;
using tarlen::kBaseWidth;

// A base frames the place of a card (59 x 80, two pixels in): a soft white
// outline with a faint fill, readable on dark and light tables alike, and the
// base's own mark inside.
QImage Base(const std::function<void(QPainter&, QPointF centre)>& mark, double scale) {
    QImage image = TransparentPicture(kBaseWidth, kBaseHeight, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QRectF outer(1, 1, kBaseWidth - 2, kBaseHeight - 2);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, 0.5, 0.5), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer, 5, 5);
    mark(p, QPointF(kBaseWidth / 2.0, kBaseHeight / 2.0));
    return image;
}

const QColor kMark(255, 255, 255, 110);

// A column's place: a faint inner line.
void ColumnMark(QPainter& p, QPointF) {
    p.setPen(QPen(QColor(255, 255, 255, 60), 1, Qt::DashLine));
    p.drawRoundedRect(QRectF(6.5, 6.5, kBaseWidth - 13, kBaseHeight - 13), 3, 3);
}

// A finished suit goes here: a crown in a ring.
void SlotMark(QPainter& p, QPointF c) {
    p.setPen(QPen(kMark, 1.6));
    p.drawEllipse(c, 19, 19);
    QPainterPath crown;
    crown.addPolygon(QPolygonF({{c.x() - 11, c.y() + 7},
                                {c.x() - 12, c.y() - 7},
                                {c.x() - 5.5, c.y() - 1},
                                {c.x(), c.y() - 10},
                                {c.x() + 5.5, c.y() - 1},
                                {c.x() + 12, c.y() - 7},
                                {c.x() + 11, c.y() + 7}}));
    crown.closeSubpath();
    p.fillPath(crown, kMark);
}

// The stock holds every suit.
void StockMark(QPainter& p, QPointF c) {
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    for (int i = 0; i < 4; ++i) {
        const QPointF at = c + QPointF(i % 2 ? 8 : -8, i < 2 ? -9 : 9);
        p.fillPath(SuitPath(suits[i], QRectF(at.x() - 6.5, at.y() - 7, 13, 14)), kMark);
    }
}

// A hammer and a wrench crossed, on a light ground.
QImage Tool(double scale) {
    QImage image = TransparentPicture(32, 32, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient ground(0, 0, 0, 32);
    ground.setColorAt(0, QColor(248, 248, 244));
    ground.setColorAt(1, QColor(214, 222, 230));
    p.setPen(QPen(QColor(150, 160, 170), 1));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
    const QColor edge(50, 50, 60);

    // The wrench, head up and to the right.
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-1.9, -9, 3.8, 20), 1.5, 1.5);
    wrench.addEllipse(QPointF(0, -10.5), 5.2, 5.2);
    wrench.addEllipse(QPointF(0, 11.5), 3.4, 3.4);
    QPainterPath jaw;
    jaw.addRect(QRectF(-1.9, -17, 3.8, 7.5));
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 11.5), 1.5, 1.5);
    wrench = wrench.simplified().subtracted(jaw).subtracted(hole);
    QLinearGradient steel(-5, 0, 5, 0);
    steel.setColorAt(0, QColor(220, 224, 232));
    steel.setColorAt(1, QColor(130, 138, 150));
    p.setPen(QPen(edge, 0.9));
    p.setBrush(steel);
    p.drawPath(wrench);
    p.restore();

    // The hammer across it, head up and to the left.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-1.7, -8, 3.4, 22), 1.5, 1.5);
    p.setPen(QPen(QColor(90, 50, 20), 0.9));
    p.setBrush(QColor(200, 140, 70));
    p.drawPath(handle);
    QPainterPath head;
    head.addRoundedRect(QRectF(-7.5, -13, 15, 5.5), 1, 1);
    QLinearGradient iron(0, -13, 0, -7.5);
    iron.setColorAt(0, QColor(150, 156, 168));
    iron.setColorAt(1, QColor(70, 74, 84));
    p.setPen(QPen(edge, 0.9));
    p.setBrush(iron);
    p.drawPath(head);
    p.restore();
    return image;
}

}  // namespace

QImage TransparentPicture(int width, int height, double scale) {
    QImage image(DevicePixels(width, scale), DevicePixels(height, scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QList<PictureRecipe> ProgramPictures() {
    QList<PictureRecipe> pictures = {{"BASES", [](double s) { return Base(ColumnMark, s); }},
                                     {"TARGET", [](double s) { return Base(SlotMark, s); }},
                                     {"ALLMAST", [](double s) { return Base(StockMark, s); }},
                                     {"Tool", Tool}};
    pictures.append(ToolbarPictures());
    return pictures;
}
