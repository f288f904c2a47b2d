#include "Hint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "TableZoom.h"

namespace {

// A colour of its own, dashed over a dark edge: never taken for the keyboard's
// yellow mark, and seen on any table.
const QColor kFrameColour(0, 200, 255);
const QColor kFrameEdge(20, 20, 20);
constexpr int kFrameWidth = 3;

}  // namespace

THintMarks::THintMarks(QWidget* table) : QWidget(table) {
    setObjectName("HintMarks");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void THintMarks::Show(std::vector<QRect> frames) {
    frames_ = std::move(frames);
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
        p.setPen(QPen(kFrameEdge, kFrameWidth + 2));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
        p.setPen(QPen(kFrameColour, kFrameWidth, Qt::DashLine));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
    }
}

QColor THintMarks::Colour() { return kFrameColour; }

THint::THint(const tarlen::TEngine& engine, QWidget* table, QLabel* commentary, HintSearch search)
    : QObject(table),
      engine_(engine),
      commentary_(commentary),
      search_(std::move(search)),
      marks_(new THintMarks(table)),
      hide_(new QTimer(this)),
      run_(this) {
    hide_->setSingleShot(true);
    connect(hide_, &QTimer::timeout, marks_, &QWidget::hide);
}

QString THint::ThinkingWords() { return QCoreApplication::translate("THint", "Дай подумать..."); }

void THint::Start() {
    Cancel();
    if (engine_.NoGame() || engine_.SaverRunning() || !search_) return;
    startedOn_ = SeenTable();
    commentary_->setText(ThinkingWords());
    run_.Start(search_(engine_), [this](const HintMove& move) { Finished(move); });
}

void THint::Cancel() {
    if (run_.Running() && commentary_->text() == ThinkingWords()) commentary_->clear();
    run_.Cancel();
    hide_->stop();
    marks_->hide();
}

void THint::Finished(const HintMove& move) {
    // An answer for a table that has changed since is no hint.
    if (SeenTable() != startedOn_) {
        Cancel();
        return;
    }
    last_ = move;
    commentary_->setText(HintSentence(move, engine_.Piles()));
    if (move.kind == HintMove::Kind::None) return;
    marks_->Show(FramesOf(move));
    hide_->start(kShowMs);
}

std::vector<int> THint::SeenTable() const {
    std::vector<int> seen;
    for (const tarlen::TKarts& pile : engine_.Piles()) {
        seen.push_back(-1);
        for (const tarlen::TKart& kart : pile) seen.push_back(kart.FaceUp() ? kart.Number : 0);
    }
    return seen;
}

QRect THint::PileRect(int pile, int from) const {
    return TableZoom::Of(marks_->parentWidget()).Screen(engine_.PileRect(pile, from));
}

std::vector<QRect> THint::FramesOf(const HintMove& move) const {
    std::vector<QRect> frames;
    if (move.kind == HintMove::Kind::Deal) {
        frames.push_back(PileRect(tarlen::kStock));
        return frames;
    }
    const auto& piles = engine_.Piles();
    const int size = static_cast<int>(piles[static_cast<size_t>(move.from)].size());
    frames.push_back(PileRect(move.from, size - move.count));
    if (move.kind == HintMove::Kind::Suit) {
        for (int slot = tarlen::kFirstSlot; slot <= tarlen::kLastSlot; ++slot)
            if (piles[static_cast<size_t>(slot)].empty()) {
                frames.push_back(PileRect(slot));
                break;
            }
    } else {
        const int top = static_cast<int>(piles[static_cast<size_t>(move.to)].size()) - 1;
        frames.push_back(PileRect(move.to, std::max(top, 0)));
    }
    return frames;
}
