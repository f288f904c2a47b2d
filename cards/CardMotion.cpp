// The card's own animations. Each step moves the card, paints at once and
// pauses, so an animation is over when the call returns; no input is handled
// meanwhile.

#include <QThread>
#include <cmath>

#include "Card.h"
#include "Rounding.h"

using tarlen::kBackShown;
using tarlen::kFaceShown;
using tarlen::RoundEven;

namespace {

double Distance(int dx, int dy) { return std::sqrt(double(dx) * dx + double(dy) * dy); }

}  // namespace

void TCard::Pause(int delay) {
    if (delay > 0) QThread::msleep(ulong(delay));
}

// Face up from the back; face down from the face or from a card not yet shown.
void TCard::TurnOver(uint8_t fromState) {
    const uint8_t otherSide = fromState == kBackShown ? kFaceShown : kBackShown;
    SetCardState(CardState() == fromState ? otherSide : fromState);
}

void TCard::MoveTo(int x, int y, int delay, int step, bool flip) {
    if (flip) TurnOver(kBackShown);
    const int dx = this->x() - x;
    const int dy = this->y() - y;
    // A step below one pixel would ask for endless steps: the card just lands.
    const int n = step > 0 ? RoundEven(RoundEven(Distance(dx, dy)) / double(step)) : 0;
    if (n > 0) {
        const int sx = RoundEven(dx / double(n));
        const int sy = RoundEven(dy / double(n));
        for (int i = 0; i < n; ++i) {
            SetBoundsNow(this->x() - sx, this->y() - sy, width(), height());
            Pause(delay);
        }
    }
    SetBoundsNow(x, y, width(), height());
}

void TCard::FlipMoveTo(int x, int y, int delay, int step) {
    const int dx = this->x() - x;
    const int dy = this->y() - y;
    const int half = RoundEven(Distance(dx, dy) / 2);
    const int n = step > 0 ? RoundEven(half / double(step)) : 0;
    if (n <= 1) {
        TurnOver(kBackShown);
    } else {
        SetStretch(true);
        const int fullWidth = width();
        const int dw = fullWidth / n;
        const int sx = RoundEven(dx / double(n) / 2);
        const int sy = RoundEven(dy / double(n) / 2);
        for (int i = 0; i < n; ++i) {
            SetBoundsNow(this->x() - sx, this->y() - sy, width() - dw, height());
            Pause(delay);
        }
        resize(1, height());
        TurnOver(kBackShown);
        RepaintNow();
        for (int i = 0; i < n; ++i) {
            SetBoundsNow(this->x() - sx, this->y() - sy, width() + dw, height());
            Pause(delay);
        }
        resize(fullWidth, height());
        SetStretch(false);
    }
    SetBoundsNow(x, y, width(), height());
}

void TCard::FlipOver(int delay, bool horizontal) {
    SetStretch(true);
    const QRect start = geometry();
    // The card shrinks by 2a in ten steps about its centre line, then grows back.
    const int a = (horizontal ? start.width() : start.height()) / 20;
    const QMargins squeeze = horizontal ? QMargins(a, 0, a, 0) : QMargins(0, a, 0, a);
    for (int i = 0; i < 10; ++i) {
        const QRect r = geometry() - squeeze;
        SetBoundsNow(r.x(), r.y(), r.width(), r.height());
        Pause(delay);
    }
    TurnOver(kFaceShown);
    for (int i = 0; i < 10; ++i) {
        const QRect r = geometry() + squeeze;
        SetBoundsNow(r.x(), r.y(), r.width(), r.height());
        Pause(delay);
    }
    if (horizontal)
        setGeometry(start.x(), y(), start.width(), height());
    else
        setGeometry(x(), start.y(), width(), start.height());
    SetStretch(false);
}

void TCard::Rotate() {
    setGeometry(x(), y(), height(), width());
    // A turned card keeps its pictures turned at the density it has now.
    if (const QImage back = BackPicture(); !back.isNull()) SetBackPicture(TurnQuarter(back));
    if (const QImage face = FacePicture(); !face.isNull()) SetFacePicture(TurnQuarter(face));
    rotated_ = !rotated_;
    UpdatePicture();
}
