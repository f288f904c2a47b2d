#include "PicturePanel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ResizeKeeping.h"

TPictPanel::TPictPanel(QWidget* parent) : QWidget(parent) {
    // Opaque and never erased: in event mode what the handler drew stays.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void TPictPanel::SetPicture(const QImage& bitmap) {
    if (bitmap.isNull()) return;
    picture_ = bitmap;
    // A picture for a denser screen takes its size in game pixels.
    const QSize size = picture_.deviceIndependentSize().toSize();
    setGeometry(x(), y(), size.width(), size.height());
    update();
}

QImage& TPictPanel::Canvas() {
    // Pixels no one has drawn yet show the panel's own colour.
    // At the screen's density, so what the handler draws stays sharp.
    const qreal ratio = devicePixelRatioF();
    ResizeKeeping(canvas_, DeviceSide(width(), ratio), DeviceSide(height(), ratio),
                  palette().color(QPalette::Window).rgb(), ratio);
    return canvas_;
}

void TPictPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (PaintKind != Kind::Event) canvas_ = QImage();
}

void TPictPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (PaintKind == Kind::Event) {
        QImage& canvas = Canvas();
        if (canvas.isNull()) return;
        if (OnOrvPaint) {
            QPainter onCanvas(&canvas);
            OnOrvPaint(this, onCanvas);
        }
        const QRectF area = event->rect();
        const qreal ratio = canvas.devicePixelRatio();
        painter.drawImage(area, canvas, QRectF(area.topLeft() * ratio, area.size() * ratio));
    } else if (PaintKind == Kind::Picture) {
        painter.drawImage(QPointF(0, 0), picture_);
    }
}

void TPictPanel::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        OnClick(this);
}
