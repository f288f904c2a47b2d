/*
 * Paints the label's text at a size worked out afresh from the present text and width at each
 * call, so no stored size has to be kept in step with either.
 */
#include "CommentaryLine.h"

#include <QPainter>

namespace {

constexpr int kLeastWidth = 40;  // what the line asks of the toolbar

}  // namespace

TCommentaryLine::TCommentaryLine(QWidget* parent) : QLabel(parent) {}

QSize TCommentaryLine::sizeHint() const {
    return {kLeastWidth, QLabel::minimumSizeHint().height()};
}

QSize TCommentaryLine::minimumSizeHint() const { return sizeHint(); }

QFont TCommentaryLine::FittedFont() const {
    QFont fitted = font();
    const int room = contentsRect().width() - 2 * margin() - indent();
    // A 12-pixel font is measured at 12, 11 and 10; if none fits, 9 is taken unmeasured, and
    // Wrapped finds out whether that needs a second line.
    for (int pixels = font().pixelSize(); pixels > kSmallestPixels; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetrics(fitted).horizontalAdvance(text()) <= room) return fitted;
    }
    // A font already smaller than the limit keeps its own size.
    fitted.setPixelSize(std::min(kSmallestPixels, font().pixelSize()));
    return fitted;
}

bool TCommentaryLine::Wrapped() const {
    return QFontMetrics(FittedFont()).horizontalAdvance(text()) > contentsRect().width();
}

void TCommentaryLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(FittedFont());
    painter.setPen(palette().color(foregroundRole()));
    const int flags = int(alignment()) | (Wrapped() ? Qt::TextWordWrap : 0);
    painter.drawText(contentsRect(), flags, text());
}
