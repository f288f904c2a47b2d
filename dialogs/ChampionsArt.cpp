#include "ChampionsArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>

namespace {

// The cup is drawn in a 100 x 130 box and stretched to the widget.
constexpr double kDesignWidth = 100;
constexpr double kDesignHeight = 130;

QLinearGradient GoldAcross(double left, double right) {
    QLinearGradient gold(left, 0, right, 0);
    gold.setColorAt(0.0, QColor(130, 85, 5));
    gold.setColorAt(0.3, QColor(255, 232, 130));
    gold.setColorAt(0.55, QColor(235, 180, 35));
    gold.setColorAt(1.0, QColor(110, 70, 0));
    return gold;
}

void PaintGround(QPainter& p) {
    QLinearGradient night(0, 0, 0, kDesignHeight);
    night.setColorAt(0, QColor(10, 20, 70));
    night.setColorAt(1, QColor(0, 0, 30));
    p.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), night);
    QRadialGradient glow(50, 55, 45);
    glow.setColorAt(0, QColor(255, 220, 120, 110));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), glow);
    // A few sparkles.
    p.setPen(QPen(QColor(255, 250, 210), 0.8));
    const QPointF sparkles[] = {{12, 12}, {88, 16}, {80, 6}, {20, 118}, {84, 112}, {8, 70}};
    for (QPointF s : sparkles) {
        p.drawLine(s + QPointF(-2.5, 0), s + QPointF(2.5, 0));
        p.drawLine(s + QPointF(0, -2.5), s + QPointF(0, 2.5));
    }
}

// One branch from the foot of the cup up along one side; side -1 left, 1 right.
void PaintLaurel(QPainter& p, int side) {
    const QPointF start(50 + side * 6, 116), control(50 + side * 46, 100), end(50 + side * 34, 34);
    QPainterPath stem(start);
    stem.quadTo(control, end);
    p.setPen(QPen(QColor(30, 90, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    // Pointed leaves, alternating sides of the stem, smaller towards the tip.
    QPainterPath leaf(QPointF(0, 0));
    leaf.quadTo(QPointF(5, -3.4), QPointF(10, 0));
    leaf.quadTo(QPointF(5, 3.4), QPointF(0, 0));
    p.setPen(QPen(QColor(20, 70, 25), 0.5));
    p.setBrush(QColor(70, 165, 75));
    int flip = 1;
    for (double t = 0.08; t <= 0.98; t += 0.075, flip = -flip) {
        p.save();
        p.translate(stem.pointAtPercent(t));
        p.rotate(-stem.angleAtPercent(t) + flip * 42);
        p.scale(1.35 - 0.5 * t, 1.35 - 0.5 * t);
        p.drawPath(leaf);
        p.restore();
    }
}

void PaintCup(QPainter& p) {
    p.setPen(QPen(QColor(90, 55, 0), 0.8));
    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath handle(QPointF(50 + side * 23, 30));
        handle.cubicTo(QPointF(50 + side * 40, 28), QPointF(50 + side * 38, 52),
                       QPointF(50 + side * 12, 60));
        p.setPen(QPen(QColor(200, 150, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
    }
    p.setPen(QPen(QColor(90, 55, 0), 0.8));
    QPainterPath bowl(QPointF(25, 24));
    bowl.cubicTo(QPointF(25, 52), QPointF(38, 66), QPointF(50, 67));
    bowl.cubicTo(QPointF(62, 66), QPointF(75, 52), QPointF(75, 24));
    bowl.closeSubpath();
    p.setBrush(GoldAcross(25, 75));
    p.drawPath(bowl);
    p.setBrush(QColor(150, 100, 10));
    p.drawEllipse(QPointF(50, 24), 25, 4);
    // Stem with a knot, foot and plinth.
    p.setBrush(GoldAcross(45, 55));
    p.drawRect(QRectF(46, 66, 8, 16));
    p.drawEllipse(QPointF(50, 74), 6, 2.6);
    const QPointF foot[] = {{39, 82}, {61, 82}, {67, 92}, {33, 92}};
    p.setBrush(GoldAcross(33, 67));
    p.drawPolygon(foot, 4);
    QLinearGradient wood(0, 92, 0, 106);
    wood.setColorAt(0, QColor(120, 60, 25));
    wood.setColorAt(1, QColor(60, 25, 10));
    p.setBrush(wood);
    p.drawRect(QRectF(28, 92, 44, 14));
    p.setBrush(GoldAcross(40, 60));
    p.drawRect(QRectF(40, 96, 20, 6));
    // A star on the bowl.
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 8.0 : 3.4;
        const double angle = M_PI / 2 + i * M_PI / 5;
        star << QPointF(50 + radius * std::cos(angle), 42 - radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(150, 95, 0), 0.6));
    p.setBrush(QColor(255, 248, 200));
    p.drawPolygon(star);
}

}  // namespace

void CupPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / kDesignWidth, height() / kDesignHeight);
    PaintGround(p);
    PaintLaurel(p, -1);
    PaintLaurel(p, 1);
    PaintCup(p);
}

QIcon ClearTableIcon() {
    // Drawn anew for each density, so the button stays sharp on any screen.
    QIcon icon;
    for (int scale : {1, 2, 3}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(110, 110, 110));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 9, 13));
        p.setPen(QColor(150, 150, 150));
        for (double y : {4.5, 7.5, 10.5}) p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
        p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(14, 14));
        p.drawLine(QPointF(14, 7), QPointF(7, 14));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
