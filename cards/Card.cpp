#include "Card.h"

#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <cmath>

#include "CardNames.h"
#include "CardPictures.h"
#include "Rounding.h"

TCustomCard::TCustomCard(QWidget* parent) : QWidget(parent) {
    resize(kCardWidth, kCardHeight);
    UpdateOpacity();
}

void TCustomCard::SetInFlight(bool inFlight) {
    if (inFlight_ == inFlight) return;
    inFlight_ = inFlight;
    UpdateOpacity();
    update();
}

void TCustomCard::ShowImage(const QImage& picture) {
    picture_ = picture;
    UpdateOpacity();
    update();
}

void TCustomCard::ReplaceImage(const QImage& picture) {
    picture_ = picture;
    UpdateOpacity();
}

void TCustomCard::paintEvent(QPaintEvent*) {
    if (inFlight_ || picture_.isNull()) return;
    QPainter(this).drawImage(QPointF(0, 0), picture_);
}

void TCustomCard::resizeEvent(QResizeEvent*) { UpdateOpacity(); }

void TCustomCard::UpdateOpacity() {
    const QSizeF shown = picture_.deviceIndependentSize();
    const bool covers = !inFlight_ && !picture_.isNull() && !picture_.hasAlphaChannel() &&
                        shown.width() >= width() && shown.height() >= height();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covers)
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TCustomCard::SetBoundsNow(int left, int top, int width, int height) {
    const QRect before = geometry();
    setGeometry(left, top, width, height);
    if (QWidget* parent = parentWidget(); parent && isVisible())
        parent->repaint(QRegion(before) + QRegion(geometry()));
    else if (isVisible())
        repaint();
}

TCard::TCard(QWidget* parent) : TCustomCard(parent) { resize(kCardWidth, kCardHeight); }

void TCard::SetCardState(uint8_t state) {
    cardState_ = state;
    // What a screen reader says of the card: its name only while face up.
    if (state == tarlen::kBackShown || state == tarlen::kFaceShown)
        setAccessibleName(SpokenCard(value_, state == tarlen::kFaceShown));
    UpdatePicture();
}

void TCard::SetFaceSource(std::shared_ptr<const LazyPicture> face) {
    face_ = face ? std::move(face) : LazyPicture::Ready({});
}

void TCard::SetBackSource(std::shared_ptr<const LazyPicture> back) {
    back_ = back ? std::move(back) : LazyPicture::Ready({});
}

QImage TCard::ShownSide() const {
    const qreal zoom = TableZoom::Of(parentWidget()).Factor();
    return (cardState_ == tarlen::kBackShown ? back_ : face_)->At(devicePixelRatioF(), zoom);
}

QImage TCard::ZoomedFace() const {
    return face_->At(devicePixelRatioF(), TableZoom::Of(parentWidget()).Factor());
}

void TCard::paintEvent(QPaintEvent* event) {
    // Only a side that UpdatePicture showed is swapped for its denser twin.
    // So is one shown before the table's zoom changed.
    const qreal zoom = TableZoom::Of(parentWidget()).Factor();
    if (shownRatio_ != 0 &&
        (cardState_ == tarlen::kBackShown || cardState_ == tarlen::kFaceShown) &&
        (shownRatio_ != devicePixelRatioF() || shownZoom_ != zoom)) {
        shownRatio_ = devicePixelRatioF();
        shownZoom_ = zoom;
        ReplaceImage(ShownSide());
    }
    TCustomCard::paintEvent(event);
}

void TCard::UpdatePicture() {
    if (cardState_ == tarlen::kBackShown || cardState_ == tarlen::kFaceShown) {
        shownRatio_ = devicePixelRatioF();
        shownZoom_ = TableZoom::Of(parentWidget()).Factor();
        ShowImage(ShownSide());
    } else {
        update();
    }
}

void TCard::SetValue(uint8_t value, uint8_t state) {
    value_ = value;
    SetCardState(state);
}

void TCard::MoveTo(int x, int y, int delay, int step) {
    const int dx = this->x() - x;
    const int dy = this->y() - y;
    // A step below one pixel would ask for endless steps: the card just lands.
    const int n =
        step > 0
            ? tarlen::RoundEven(tarlen::RoundEven(std::sqrt(double(dx) * dx + double(dy) * dy)) /
                                double(step))
            : 0;
    if (n > 0) {
        const int sx = tarlen::RoundEven(dx / double(n));
        const int sy = tarlen::RoundEven(dy / double(n));
        for (int i = 0; i < n; ++i) {
            SetBoundsNow(this->x() - sx, this->y() - sy, width(), height());
            if (delay > 0) QThread::msleep(ulong(delay));
        }
    }
    SetBoundsNow(x, y, width(), height());
}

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
    TCard::MoveTo(zoom.Screen(x), zoom.Screen(y), delay, step);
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
