#include "KeyboardPlay.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "Engine.h"
#include "TableAccessible.h"
#include "TableZoom.h"

namespace {

constexpr int kMarkMargin = 3;  // the frame lies this far outside the cards

// A frame that lets the cards show through and the mouse pass: the mark
// itself, or, faint, one more place a held run may go.
class KeyMark : public QWidget {
public:
    KeyMark(QWidget* parent, bool faint) : QWidget(parent), faint_(faint) {
        setObjectName(faint ? "KeyPlace" : "KeyMark");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        if (faint_) painter.setOpacity(kFaintOpacity);
        painter.setPen(QPen(QColor(20, 20, 20), 3));  // dark under light: seen on any table
        painter.drawRoundedRect(frame, 5, 5);
        painter.setPen(QPen(QColor(255, 220, 0), 2));
        painter.drawRoundedRect(frame, 5, 5);
    }

private:
    static constexpr qreal kFaintOpacity = 0.45;
    bool faint_;
};

QRect AroundCards(const QWidget* table, const tarlen::TRect& r) {
    const QRect shown = TableZoom::Of(table).Screen(r);
    return shown.adjusted(-kMarkMargin, -kMarkMargin, kMarkMargin, kMarkMargin);
}

}  // namespace

TKeyboardPlay::TKeyboardPlay(tarlen::TEngine& engine, QWidget* table, QWidget* heldRun)
    : engine_(engine), table_(table), heldRun_(heldRun), mark_(new KeyMark(table, false)) {}

bool TKeyboardPlay::Key(const QKeyEvent& event) {
    // While the card saver runs every key only stops it, as it always did.
    if (engine_.SaverRunning()) return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return engine_.CursorToColumn(key == Qt::Key_0 ? 10 : key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Left:
            return engine_.CursorKeyPress(tarlen::CursorKey::Left);
        case Qt::Key_Right:
            return engine_.CursorKeyPress(tarlen::CursorKey::Right);
        case Qt::Key_Up:
            return engine_.CursorKeyPress(tarlen::CursorKey::Up);
        case Qt::Key_Down:
            return engine_.CursorKeyPress(tarlen::CursorKey::Down);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return engine_.CursorKeyPress(tarlen::CursorKey::Take);
        case Qt::Key_Escape:
            return engine_.CursorKeyPress(tarlen::CursorKey::Back);
        default:
            return false;
    }
}

void TKeyboardPlay::MarkChanged() {
    if (engine_.Dragging()) return;  // the mouse's run has the frames
    const tarlen::TKeyCursor& cursor = engine_.Cursor();
    ShowPlaces(cursor.Lifted, cursor.Target);
    const tarlen::TRect r = engine_.CursorRect();
    if (r.width <= 0) {
        mark_->hide();
        AnnounceTable(table_, false);
        return;
    }
    mark_->setGeometry(AroundCards(table_, r));
    mark_->show();
    mark_->raise();
    if (heldRun_->isVisible()) heldRun_->raise();  // a held run hovers above the mark
    AnnounceTable(table_, true);
}

void TKeyboardPlay::MouseDragAt(int x, int y) {
    // The place a drop takes, by the engine's own rule for it.
    const tarlen::TMoveRecord& held = engine_.Drag();
    tarlen::TRunDrag probe;
    probe.Lift(tarlen::DragState::Mouse, held.FromPile, held.FromIndex, held.Count, held.Targets);
    const tarlen::TDropTarget* near = probe.TargetNear(x, y);
    const int chosen = near ? static_cast<int>(near - probe.Record().Targets.data()) : -1;
    ShowPlaces(true, chosen);
    if (chosen < 0) {
        mark_->hide();
        return;
    }
    // Above the run itself, which the pointer holds over the place.
    mark_->setGeometry(AroundCards(table_, engine_.TargetRect(chosen)));
    mark_->show();
    mark_->raise();
}

void TKeyboardPlay::MouseDragEnded() {
    ShowPlaces(false, -1);
    mark_->hide();
}

void TKeyboardPlay::ShowPlaces(bool lifted, int chosen) {
    const int count = lifted ? static_cast<int>(engine_.Drag().Targets.size()) : 0;
    while (static_cast<int>(places_.size()) < count) places_.push_back(new KeyMark(table_, true));
    for (int i = 0; i < static_cast<int>(places_.size()); ++i) {
        QWidget* place = places_[static_cast<size_t>(i)];
        // The chosen place has the mark itself.
        if (i >= count || i == chosen) {
            place->hide();
            continue;
        }
        place->setGeometry(AroundCards(table_, engine_.TargetRect(i)));
        place->show();
        place->raise();
    }
}
