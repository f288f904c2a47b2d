#pragma once
// The cards' glides. A move changes the table at once: every card control
// lies where the game put it and takes the mouse there. Only the pictures
// catch up: while a card's picture is on its way the control paints nothing,
// and a layer over the table paints the picture gliding (or turning over),
// driven by Qt's animation clock on the event loop. Any input first ends
// every glide, so no click or key ever meets a half-drawn table.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <memory>
#include <vector>

class QWidget;
class TCustomCard;

class TCardGlides : public QObject {
    Q_OBJECT
public:
    // Glides last 150 ms, and longer with the distance, up to 250 ms; a
    // card of a deal sets off kDealGapMs after the one before it, so the 54
    // cards of a new game take about a second.
    static constexpr int kShortestMs = 150;
    static constexpr int kLongestMs = 250;
    static constexpr int kDealGapMs = 15;
    static constexpr int kFlipMs = 200;

    // The layer lies over `table`, the cards' parent, and follows its size.
    explicit TCardGlides(QWidget* table);
    ~TCardGlides() override;

    // Off, nothing glides: the glides under way end at once.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

    // `card` is about to be moved to its new place: its picture glides from
    // where it is shown now to `seen` (table pixels; the card's new place,
    // or where it goes out of sight), setting off `order` deal gaps from now.
    // A picture shown off the table does not glide.
    void Glide(TCustomCard* card, QPoint seen, int order);
    // `card` now shows another side: its picture turns over from `before`.
    void Flip(TCustomCard* card, const QImage& before);
    // `card` was last seen at `at` on the table in another picture (the run
    // picture of a drag); a glide this turn of the event loop sets off there.
    void SeenAt(TCustomCard* card, QPoint at);
    // `card` jumps to its place: a glide of its picture ends there.
    void Stop(TCustomCard* card);
    // Every glide ends at once, each picture shown at its card's place.
    void Finish();
    bool Busy() const { return !flights_.empty(); }

signals:
    // Every glide has ended (each card shows at its place), or was ended.
    void Landed();

public:
    // The glides as they stand `ms` after the first of them set off, drawn
    // at the next paint; the clock calls it, and the benchmark steps with it.
    void Frame(qint64 ms);
    // The region the glides painted in their last frame, in table pixels.
    QRect Drawn() const;
    QWidget* Layer() const { return layer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Flight {
        QPointer<TCustomCard> card;
        QPointF from, to;  // top-left corners in table pixels
        qint64 start = 0;  // clock time of setting off
        int length = 0;    // ms
        QImage flipFrom;   // the side it turns from; null when not turning
        qint64 flipStart = 0;
        QRect drawn;  // where it was painted last, empty before
    };
    class Canvas;
    class Clock;

    Flight* Find(const TCustomCard* card);
    Flight& Add(TCustomCard* card);
    // Starting the clock steps every flight to its first frame at once, so
    // it starts only once the flights are whole.
    void StartClock();
    qint64 Now() const;
    // Where the flight's picture lies now, and the part of a turn done (no
    // turn: 1); false while it waits to set off.
    bool Where(const Flight& flight, QRect* rect, double* turned) const;
    void Paint(QPainter& painter) const;
    // Counts the place where the flight is painted now as drawn.
    void Shown(Flight& flight);
    void Land(Flight& flight);
    void Listen(bool on);

    QWidget* table_;
    QWidget* layer_;  // a Canvas
    std::unique_ptr<Clock> clock_;
    std::vector<Flight> flights_;
    std::vector<std::pair<QPointer<TCustomCard>, QPoint>> seen_;
    qint64 now_ = 0;
    bool enabled_ = true;
    bool listening_ = false;
};
