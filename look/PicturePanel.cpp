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
    setGeometry(x(), y(), picture_.width(), picture_.height());
    update();
}

QImage& TPictPanel::Canvas() {
    // Pixels no one has drawn yet show the panel's own colour.
    ResizeKeeping(canvas_, width(), height(), palette().color(QPalette::Window).rgb());
    return canvas_;
}

void TPictPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (PaintKind != kPaintEvent) canvas_ = QImage();
}

void TPictPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (PaintKind == kPaintEvent) {
        QImage& canvas = Canvas();
        if (canvas.isNull()) return;
        if (OnOrvPaint) {
            QPainter onCanvas(&canvas);
            OnOrvPaint(this, onCanvas);
        }
        const QRect area = event->rect();
        painter.drawImage(area.topLeft(), canvas, area);
    } else if (PaintKind == kPaintPicture) {
        painter.drawImage(0, 0, picture_);
    }
}

void TPictPanel::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        OnClick(this);
}
