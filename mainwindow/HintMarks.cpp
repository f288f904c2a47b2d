/*
 * A transparent layer over the table that keeps the last frames given and paints them whenever Qt
 * asks.
 */
#include "HintMarks.h"

#include <QPainter>

namespace {

const QColor kFrameColour(0, 200, 255);
const QColor kFrameEdge(20, 20, 20);  // seen on any table
constexpr int kFrameWidth = 3;

}  // namespace

THintMarks::THintMarks(QWidget* table) : QWidget(table) {
    setObjectName("HintMarks");
    // Clicks pass through to the table beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void THintMarks::Show(std::vector<QRect> frames) {
    frames_ = std::move(frames);
    // Fitted at each showing, as the table may have been resized since.
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    show();
    raise();
    update();
}

void THintMarks::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : frames_) {
        // The dark pen is 5 wide under dashes 3 wide, leaving 1 on either side and filling the
        // gaps.
        p.setPen(QPen(kFrameEdge, kFrameWidth + 2));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
        p.setPen(QPen(kFrameColour, kFrameWidth, Qt::DashLine));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
    }
}

QColor THintMarks::Colour() { return kFrameColour; }
