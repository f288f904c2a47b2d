// Dragging a run with the mouse: lifting it, following the pointer, and the
// drop that becomes a move or puts the run back.

#include <cstdlib>

#include "Engine.h"

namespace tarlen {

void TEngine::MCard1BeginMove(int number, int x, int y) {
    drag_.Targets.clear();
    drag_.FromPile = kFirstSlot;  // not found yet: the press is held, but lifts nothing
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& column = piles_[static_cast<size_t>(c)];
        for (size_t i = 0; i < column.size(); ++i)
            if (column[i].Number == number) return LiftRun(c, static_cast<int>(i), x, y);
    }
}

void TEngine::LiftRun(int column, int index, int x, int y) {
    drag_.FromPile = column;
    drag_.FromIndex = index;
    const TKarts& cards = piles_[static_cast<size_t>(column)];
    drag_.Count = static_cast<int32_t>(cards.size()) - index;
    // The run travels as one picture; its cards stay hidden until the drop.
    std::vector<int> run;
    for (size_t i = static_cast<size_t>(index); i < cards.size(); ++i) {
        run.push_back(cards[i].Number);
        if (CardPort* runCard = GetCard(cards[i].Number)) runCard->SetVisible(false);
    }
    window_.ShowDragPicture(x, y, run);

    drag_.Targets = FindTargets(column, index);
    window_.ShowSpeech(drag_.Targets.empty() ? kSpeechNowhere
                                             : static_cast<int>(drag_.Targets.size()));
}

void TEngine::MCard1InMove(int x, int y) { window_.MoveDragPicture(x, y); }

void TEngine::MCard1EndMove(int x, int y) {
    const TDropTarget* chosen = nullptr;
    for (const TDropTarget& target : drag_.Targets) {
        if (std::abs(x - target.X) < kDropToleranceX && std::abs(y - target.Y) < kDropToleranceY) {
            chosen = &target;
            break;
        }
    }
    PutDown(chosen);
}

void TEngine::PutDown(const TDropTarget* chosen) {
    cursor_.Lifted = false;
    window_.ShowSpeech(kSpeechClear);
    window_.HideDragPicture();
    const TDropTarget target = chosen != nullptr ? *chosen : TDropTarget{};
    const int moveType = target.Pile > kLastColumn ? kSuitRemoval : kColumnMove;
    const int fromPile = drag_.FromPile;
    const int fromIndex = drag_.FromIndex;
    drag_ = {};
    if (chosen != nullptr && CallFits(moveType, target.Pile, fromPile, fromIndex, MoveMode::Play))
        MoveColumn(moveType, target.Pile, fromPile, fromIndex, MoveMode::Play);
    else if (IsColumn(fromPile)) {
        const GlideScope glide(*this);
        PlaceSingleRow(fromPile, fromIndex);  // the run goes back
    }
}

}  // namespace tarlen
