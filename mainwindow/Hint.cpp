#include "Hint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "TableZoom.h"

THint::THint(const tarlen::TEngine& engine, THintMarks* marks, QLabel* commentary,
             HintSearch search)
    : QObject(marks),
      engine_(engine),
      marks_(marks),
      hide_(new QTimer(this)),
      search_(engine, commentary, &THint::ThinkingWords, std::move(search), this) {
    hide_->setSingleShot(true);
    connect(hide_, &QTimer::timeout, marks_, &QWidget::hide);
}

QString THint::ThinkingWords() { return QCoreApplication::translate("THint", "Дай подумать..."); }

void THint::Start() {
    Cancel();
    startedOn_ = SeenTable();
    search_.Start([this](const HintMove& move) { Finished(move); });
}

void THint::Cancel() {
    search_.Cancel();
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
    search_.Say(HintSentence(move, engine_.Piles()));
    if (move.kind == HintMove::Kind::None) {
        if (onNoMoves_) onNoMoves_();
        return;
    }
    marks_->Show(FramesOf(move));
    hide_->start(kShowMs);
}

void THint::Mark(const HintMove& move) {
    Cancel();
    if (move.kind != HintMove::Kind::None) marks_->Show(FramesOf(move));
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
