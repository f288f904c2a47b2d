#include <QMouseEvent>

#include "Card.h"
#include "CardPictures.h"

TMCard::TMCard(QWidget* parent) : TCard(parent) {}

TableZoom TMCard::Zoom() const { return TableZoom::Of(parentWidget()); }

void TMCard::SetTableBounds(tarlen::TPoint at) {
    const TableZoom zoom = Zoom();
    const QSize size = zoom.Card();
    // A card grown or shrunk with the table takes the picture of its new size.
    const bool resized = this->size() != size;
    setGeometry(QRect(zoom.Screen(at), size));
    if (resized) UpdatePicture();
}

void TMCard::Place(int x, int y) {
    if (glides_) glides_->Stop(this);
    SetTableBounds({x, y});
}

void TMCard::GlideTo(tarlen::TPoint to, tarlen::TPoint seenAt, int order) {
    if (glides_ && glides_->Enabled()) {
        glides_->Glide(this, Zoom().Screen(seenAt), order);
        SetTableBounds(to);
    } else {
        Place(to.x, to.y);
    }
}

void TMCard::MoveTo(int x, int y, int delay, int step) {
    const TableZoom zoom = Zoom();
    TCard::MoveTo(zoom.Screen(x), zoom.Screen(y), delay, step, false);
}

void TMCard::Flip(uint8_t side) {
    const QImage before = Picture();
    const bool turns = side != CardState() &&
                       (CardState() == tarlen::kBackShown || CardState() == tarlen::kFaceShown);
    SetCardState(side);
    if (glides_ && turns) glides_->Flip(this, before);
}

void TMCard::BringToFront() { raise(); }

void TMCard::SetFace(uint8_t value) {
    if (value == Value()) return;
    SetFaceSource(LoadedFace(value));
    SetValue(value, CardState());
}

bool TMCard::Visible() const {
    const QWidget* parent = parentWidget();
    return parent ? isVisibleTo(parent) : isVisible();
}

void TMCard::SetVisible(bool visible) {
    if (!visible && glides_) glides_->Stop(this);
    setVisible(visible);
}

void TMCard::mousePressEvent(QMouseEvent* event) {
    // Taking every press keeps the rest of the gesture with this card.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    clickPressed_ = true;
    if (!isMove_ || moving_) return;
    const QPoint at = event->position().toPoint();
    grabX_ = at.x();
    grabY_ = at.y();
    moving_ = true;
    // The game hides the grabbed card during the drag; a hidden widget loses
    // the press's own grab, so the card takes the mouse until the release.
    grabMouse();
    const QPoint corner = Zoom().Table(pos());
    if (OnBeginMove) OnBeginMove(this, event->button(), event->modifiers(), corner.x(), corner.y());
}

void TMCard::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!moving_ || !isMove_) return;
    const QPoint at = event->position().toPoint();
    // The point grabbed stays under the pointer.
    setGeometry(x() + at.x() - grabX_, y() + at.y() - grabY_, width(), height());
    const QPoint corner = Zoom().Table(pos());
    if (OnInMove) OnInMove(this, event->modifiers(), corner.x(), corner.y());
}

void TMCard::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    if (mouseGrabber() == this) releaseMouse();
    if (clickPressed_) {
        clickPressed_ = false;
        // A copy: the action may clear or replace the card's click action.
        if (onClick_ && rect().contains(event->position().toPoint())) {
            const std::function<void()> action = onClick_;
            action();
        }
    }
    if (!moving_ || !isMove_) return;
    moving_ = false;
    const QPoint corner = Zoom().Table(pos());
    if (OnEndMove) OnEndMove(this, event->button(), event->modifiers(), corner.x(), corner.y());
}

void TMCard::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isMove_ || moving_ || !OnDoubleClick) {
        mousePressEvent(event);
        return;
    }
    event->accept();
    OnDoubleClick(this);
}
