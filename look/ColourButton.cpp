#include "ColourButton.h"

#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <numbers>

#include "Rounding.h"

using tarlen::RoundEven;

namespace {

// The outline of a box drawn with a one-pixel pen covers its left..right-1
// columns and top..bottom-1 rows, as the box is exclusive on those sides.
QRect OutlineRect(const TRect& box) {
    return QRect(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1);
}

QRect FillRect(const TRect& box) {
    return QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

}  // namespace

TColBtn::TColBtn(QWidget* parent) : QPushButton(parent) {
    connect(this, &QAbstractButton::clicked, this, &TColBtn::ChooseColor);
}

void TColBtn::SetVid(TVid value) {
    vid_ = value;
    update();
}

void TColBtn::SetBtnColor(TColor value) {
    btnColor_ = value;
    update();
}

void TColBtn::SetLorR(TLorR value) {
    lorR_ = value;
    update();
}

void TColBtn::SetVidStar(TVidStar value) {
    vidStar_ = value;
    update();
}

void TColBtn::ChooseColor() {
    QColorDialog dialog(ToQColor(btnColor_, palette()), this);
    if (dialog.exec() == QDialog::Accepted) {
        btnColor_ = FromQColor(dialog.selectedColor());
        update();
        emit ColorChange();
    }
    update();
}

void TColBtn::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) update();
}

TColBtn::Boxes TColBtn::BoxesFor(QSize size, TLorR side, bool pressed) {
    const int w = size.width(), h = size.height();
    const int d = pressed ? 3 : 2;
    Boxes boxes;
    if (side == lrLeft) {
        boxes.Swatch = {d, d, h - 5 + d, h - 5 + d};
        boxes.Text = {boxes.Swatch.Right + 1, d, w - 5 + d, h - 5 + d};
    } else {
        boxes.Swatch = {w - h + d, d, w - 5 + d, h - 5 + d};
        boxes.Text = {d, d, boxes.Swatch.Left - 1, h - 5 + d};
    }
    return boxes;
}

QPolygon TColBtn::StarVertices(int points, int cx, int cy, int radius) {
    double divisor = 1.5;
    if (points == 5)
        divisor = 2.5;
    else if (points <= 7)
        divisor = 2.0;
    else if (points == 8)
        divisor = 1.7;
    const int inner = RoundEven(radius / divisor);
    const double step = 2 * std::numbers::pi / (2 * points);
    QPolygon star;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? radius : inner;
        const double angle = i * step + std::numbers::pi / 2;
        star << QPoint(cx + RoundEven(std::cos(angle) * r), cy - RoundEven(std::sin(angle) * r));
    }
    return star;
}

QPolygon TColBtn::SwatchPolygon(TVid vid, TVidStar star, const TRect& box) {
    const int l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
    const int mx = l + (r - l) / 2, my = t + (b - t) / 2;
    switch (vid) {
        case vb3Up:
            return QPolygon({QPoint(l, t), QPoint(r, t), QPoint(mx, b)});
        case vb3Dn:
            return QPolygon({QPoint(l, b), QPoint(r, b), QPoint(mx, t)});
        case vb3Left:
            return QPolygon({QPoint(l, my), QPoint(r, t), QPoint(r, b)});
        case vb3Right:
            return QPolygon({QPoint(l, t), QPoint(r, my), QPoint(l, b)});
        case vbRomb:
            return QPolygon({QPoint(mx, t), QPoint(r, my), QPoint(mx, b), QPoint(l, my)});
        case vbStar:
            return StarVertices(5 + star, mx, my, (b - t) / 2);
        default:
            return {};
    }
}

void TColBtn::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    const bool pressed = isDown();
    const bool enabled = isEnabled();

    // The platform's push-button frame, never its default-button look.
    QStyleOptionButton frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.features = QStyleOptionButton::None;
    frame.state &= ~QStyle::State_HasFocus;
    frame.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, &canvas, this);

    const Boxes boxes = BoxesFor(size(), lorR_, pressed);
    const TRect& a = boxes.Text;
    const QColor textColor = ToQColor(enabled ? clBtnText : clGrayText, palette());

    // The caption centred in its area (a wide one is centred all the same and
    // clipped). It lies on the style's own face: a flat fill there would show
    // as a lighter patch on styles whose buttons are shaded.
    const QFontMetrics metrics(font());
    const int cx = metrics.horizontalAdvance(text());
    const int cy = metrics.height();
    canvas.save();
    canvas.setClipRect(FillRect(a));
    canvas.setFont(font());
    canvas.setPen(textColor);
    canvas.drawText(a.Left + (a.Right - a.Left - cx) / 2,
                    a.Top + (a.Bottom - a.Top - cy) / 2 + metrics.ascent(), text());
    canvas.restore();

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Styles that mark focus only after a key press would hide it on a
        // clicked button; the mark shows whenever the button has the focus.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        focus.rect = FillRect({a.Left + 2, a.Top + 2, a.Right - 2, a.Bottom - 2});
        focus.backgroundColor = ToQColor(clBtnFace, palette());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &canvas, this);
    }

    canvas.setPen(QPen(textColor, 1, Qt::SolidLine));
    canvas.setBrush(ToQColor(btnColor_, palette()));
    const TRect& s = boxes.Swatch;
    DrawSwatch(canvas, {s.Left + 1, s.Top + 1, s.Right - 1, s.Bottom - 1});
}

void TColBtn::DrawSwatch(QPainter& canvas, const TRect& box) const {
    const int l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
    switch (vid_) {
        case vbKvadrat:
            canvas.drawRect(OutlineRect(box));
            break;
        case vbSkosh:
            // The box halved along its rising diagonal, with a gap between.
            canvas.drawPolygon(QPolygon({QPoint(l, t), QPoint(r - 2, t), QPoint(l, b - 2)}));
            canvas.drawPolygon(QPolygon({QPoint(r, t + 2), QPoint(r, b), QPoint(l + 2, b)}));
            break;
        case vbKrug:
            canvas.drawEllipse(OutlineRect(box));
            break;
        case vbKvKrug:
            canvas.drawRoundedRect(OutlineRect(box), 5, 5);
            break;
        default:
            canvas.drawPolygon(SwatchPolygon(vid_, vidStar_, box));
    }
}
