/*
 * Moves the picture of a card smoothly while its control already lies elsewhere. Glide and Flip
 * create or redirect a flight, record where it shows and start the clock; the clock's ticks enter
 * Frame, which marks the stale and new areas of the layer for repainting, and the layer's paint
 * event comes back to Paint. Frame and Paint both get positions from Where, which depends on now_,
 * the milliseconds since the clock started. Glide reads the control's present position, so it has
 * to be called before the control moves, and SeenAt has to come before the Glide it serves.
 */
#include "CardGlides.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Card.h"

namespace {

// Glides slow down as they land.
double EaseOut(double t) { return 1 - std::pow(1 - t, 3); }

double Progress(qint64 now, qint64 start, int length) {
    // A glide over no distance has length 0 and counts as complete, which also avoids dividing by
    // zero. With start 30 and length 200, time 130 gives 0.5, which EaseOut turns into 0.875 of
    // the way.
    return length <= 0 ? 1.0 : std::clamp(double(now - start) / length, 0.0, 1.0);
}

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The layer over the table: it paints the pictures in flight and lets the
// mouse through to the cards beneath.
class TCardGlides::Canvas : public QWidget {
public:
    Canvas(QWidget* table, const TCardGlides& glides) : QWidget(table), glides_(glides) {
        setObjectName("CardGlides");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(table->rect());
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        glides_.Paint(painter);
    }

private:
    const TCardGlides& glides_;
};

// Qt's animation clock, ticking with the screen while a glide is under way.
class TCardGlides::Clock : public QAbstractAnimation {
public:
    explicit Clock(TCardGlides& glides) : glides_(glides) {}
    // A duration of -1 keeps the animation running until it is stopped, which Finish does once no
    // flight is left.
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int ms) override { glides_.Frame(ms); }

private:
    TCardGlides& glides_;
};

TCardGlides::TCardGlides(QWidget* table)
    : QObject(table),
      table_(table),
      layer_(new Canvas(table, *this)),
      clock_(std::make_unique<Clock>(*this)) {
    table_->installEventFilter(this);
}

TCardGlides::~TCardGlides() {
    Listen(false);
    clock_->stop();
}

void TCardGlides::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) Finish();
}

TCardGlides::Flight* TCardGlides::Find(const TCustomCard* card) {
    for (Flight& flight : flights_)
        if (flight.card == card) return &flight;
    return nullptr;
}

qint64 TCardGlides::Now() const {
    // With the clock stopped, a new flight gets time 0, matching the zero StartClock is about to
    // reset now_ to.
    return clock_->state() == QAbstractAnimation::Running ? now_ : 0;
}

TCardGlides::Flight& TCardGlides::Add(TCustomCard* card) {
    Flight flight;
    flight.card = card;
    // Equal ends and the default length 0 let a card that just turns over stay in place. The
    // returned reference is good only until flights_ next changes, since the vector may move its
    // elements.
    flight.from = flight.to = card->pos();
    flight.start = Now();
    flights_.push_back(flight);
    card->SetInFlight(true);
    return flights_.back();
}

void TCardGlides::StartClock() {
    if (clock_->state() != QAbstractAnimation::Running) {
        now_ = 0;
        clock_->start();
    }
    Listen(true);
    layer_->show();
    layer_->raise();
}

void TCardGlides::Glide(TCustomCard* card, QPoint seen, int order) {
    if (!enabled_ || !card) return;
    Flight* flight = Find(card);
    if (flight && flight->to == QPointF(seen)) return;  // on its way there already
    QPointF from = card->pos();
    if (flight) {
        QRect rect;
        double turned = 1;
        // A redirected flight goes on from where its picture is at this moment, so it does not
        // jump; one still waiting its turn keeps its old starting point.
        from = Where(*flight, &rect, &turned) ? QPointF(rect.topLeft()) : flight->from;
    } else {
        for (const auto& [marked, at] : seen_)
            if (marked == card) from = at;
    }
    const bool shown = QRect(from.toPoint(), card->size()).intersects(table_->rect());
    // A card already in place still gets a flight when its order is above 0, so that its picture
    // waits for its turn in the deal.
    if (!flight && (!shown || (from == QPointF(seen) && order == 0))) return;
    if (!flight) flight = &Add(card);
    // When the picture of an existing flight is off the table, both ends become the target, the
    // distance is 0, and it simply appears there.
    flight->from = shown ? from : QPointF(seen);
    flight->to = seen;
    flight->start = Now() + qint64(order) * kDealGapMs;
    const QPointF way = flight->to - flight->from;
    const double distance = std::hypot(way.x(), way.y());
    // One millisecond is added per 8 pixels: 400 pixels take 150 + 50 = 200 ms, and from 800
    // pixels on the limit of 250 holds.
    flight->length = distance == 0 ? 0 : std::min(kLongestMs, kShortestMs + int(distance / 8));
    Shown(*flight);
    StartClock();
}

void TCardGlides::Flip(TCustomCard* card, const QImage& before) {
    if (!enabled_ || !card || before.isNull()) return;
    Flight* flight = Find(card);
    if (!flight) flight = &Add(card);
    flight->flipFrom = before;
    // The turn has its own start time, so a card that is already gliding can begin to turn without
    // its path or timing being changed.
    flight->flipStart = Now();
    Shown(*flight);
    StartClock();
}

void TCardGlides::Shown(Flight& flight) {
    // A paint may come before the next frame (a window uncovered, the run
    // picture hidden): wherever it draws the picture must be wiped later.
    QRect rect;
    double turned = 1;
    if (!Where(flight, &rect, &turned)) return;
    // The old area is kept in the union because it has not been wiped yet; Frame later narrows it
    // to the place of its own step.
    flight.drawn = flight.drawn.united(rect);
    layer_->update(flight.drawn);
}

void TCardGlides::SeenAt(TCustomCard* card, QPoint at) {
    if (!enabled_) return;
    // Only the glides this turn of the event loop start there.
    if (seen_.empty()) QTimer::singleShot(0, this, [this] { seen_.clear(); });
    seen_.emplace_back(card, at);
}

void TCardGlides::Stop(TCustomCard* card) {
    for (auto it = flights_.begin(); it != flights_.end(); ++it) {
        if (it->card != card) continue;
        Land(*it);
        flights_.erase(it);
        // Finish is needed even with nothing left to land: it stops the clock, hides the layer and
        // emits Landed.
        if (flights_.empty()) Finish();
        return;
    }
}

// Wipes the picture from the layer and hands painting back to the control. The flight stays in
// flights_, so the caller has to remove it.
void TCardGlides::Land(Flight& flight) {
    if (!flight.drawn.isEmpty()) layer_->update(flight.drawn);
    if (flight.card) flight.card->SetInFlight(false);
}

void TCardGlides::Finish() {
    for (Flight& flight : flights_) Land(flight);
    flights_.clear();
    clock_->stop();
    now_ = 0;
    layer_->hide();
    Listen(false);
    // Emitted last, when the flights are cleared and the clock is stopped, so a slot that starts a
    // new glide begins from a fresh state. It is also emitted when there was nothing to end.
    emit Landed();
}

// The flight's card must still exist, as its size is read here; Frame and Paint check that first.
// On false, rect and turned are left untouched.
bool TCardGlides::Where(const Flight& flight, QRect* rect, double* turned) const {
    if (now_ < flight.start) return false;  // waits for its turn in a deal
    const double moved = EaseOut(Progress(now_, flight.start, flight.length));
    const QPointF at = flight.from + (flight.to - flight.from) * moved;
    *rect = QRect(at.toPoint(), flight.card->size());
    *turned = flight.flipFrom.isNull() ? 1.0 : Progress(now_, flight.flipStart, kFlipMs);
    return true;
}

void TCardGlides::Frame(qint64 ms) {
    now_ = ms;
    for (auto it = flights_.begin(); it != flights_.end();) {
        QRect rect;
        double turned = 1;
        // The card was destroyed in mid-flight: there is no control to hand back to, but its last
        // picture still has to be wiped.
        if (!it->card) {
            layer_->update(it->drawn);
            it = flights_.erase(it);
            continue;
        }
        const bool departed = Where(*it, &rect, &turned);
        // Both the glide and the turn must be done: a 150 ms glide with a 200 ms turn begun at the
        // same time stays in flight for the full 200 ms.
        if (departed && now_ >= it->start + it->length && turned >= 1) {
            Land(*it);
            it = flights_.erase(it);
            continue;
        }
        if (departed) {
            // Repainting the old and new places together wipes the trail the picture would
            // otherwise leave.
            layer_->update(it->drawn.united(rect));
            it->drawn = rect;
        }
        ++it;
    }
    if (flights_.empty()) Finish();
}

QRect TCardGlides::Drawn() const {
    QRect all;
    for (const Flight& flight : flights_) all = all.united(flight.drawn);
    return all;
}

void TCardGlides::Paint(QPainter& painter) const {
    // The later a picture set off, the higher it lies, as the cards will.
    std::vector<const Flight*> order;
    for (const Flight& flight : flights_)
        if (flight.card) order.push_back(&flight);
    // The stable sort keeps flights with the same start in the order they were added, so
    // overlapping pictures do not swap between frames.
    std::stable_sort(order.begin(), order.end(),
                     [](const Flight* a, const Flight* b) { return a->start < b->start; });
    for (const Flight* flight : order) {
        QRect rect;
        double turned = 1;
        if (!Where(*flight, &rect, &turned)) continue;
        const QImage& shown = flight->card->Picture();
        if (turned < 1) {
            // Squeezed to its centre line on the old side, widened on the new.
            const QImage& side = turned < 0.5 ? flight->flipFrom : shown;
            // The width falls to zero at the half turn and grows again: 0.25 and 0.75 both give
            // half the width. The added 0.5 makes up for the whole-number centre of QRect: a card
            // 71 wide at x 0 has centre 35, and its middle is 35.5.
            const double width = rect.width() * std::abs(1 - 2 * turned);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(
                QRectF(rect.center().x() + 0.5 - width / 2, rect.y(), width, rect.height()), side);
        } else if (shown.deviceIndependentSize() == QSizeF(rect.size())) {
            painter.drawImage(rect.topLeft(), shown);
        } else {
            painter.drawImage(rect, shown);
        }
    }
}

void TCardGlides::Listen(bool on) {
    // Keeps installing and removing paired, as StartClock and Finish call this regardless of the
    // current state. The application-wide filter sees events for other windows too, so it is there
    // only while glides run.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TCardGlides::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::Resize) layer_->setGeometry(table_->rect());
    // The player acts on the table as it is: what glides lands first.
    if (listening_ && IsInput(event->type()) && Busy()) Finish();
    // The event is passed on, not swallowed: the click or key that ended the glides still reaches
    // its target.
    return QObject::eventFilter(watched, event);
}
