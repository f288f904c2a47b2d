// Dragging a run with the mouse: lifting it, following the pointer, and the
// drop that becomes a move or puts the run back.

#include <cstdlib>

#include "Engine.h"

namespace tarlen {

void TEngine::MCard1BeginMove(CardPort* card, int x, int y) {
    if (card == nullptr) return;
    Drag.Targets.clear();
    Drag.FromPile = kFirstSlot;  // not found yet
    for (int c = kFirstColumn; c <= kLastColumn && Drag.FromPile == kFirstSlot; ++c) {
        const TKarts& column = Piles[static_cast<size_t>(c)];
        for (size_t i = 0; i < column.size(); ++i) {
            if (column[i].Number == card->Tag()) {
                Drag.FromPile = c;
                Drag.FromIndex = static_cast<int32_t>(i);
                break;
            }
        }
    }
    if (Drag.FromPile == kFirstSlot) return;
    LiftRun(Drag.FromPile, Drag.FromIndex, x, y);
}

void TEngine::LiftRun(int column, int index, int x, int y) {
    Drag.FromPile = column;
    Drag.FromIndex = index;
    const TKarts& cards = Piles[static_cast<size_t>(column)];
    Drag.Count = static_cast<int32_t>(cards.size()) - index;
    // The run travels as one picture; its cards stay hidden until the drop.
    std::vector<int> run;
    for (size_t i = static_cast<size_t>(index); i < cards.size(); ++i) {
        run.push_back(cards[i].Number);
        if (CardPort* runCard = GetCard(cards[i].Number)) runCard->SetVisible(false);
    }
    window_.ShowDragPicture(x, y, run);

    Drag.Targets = FindTargets(column, index);
    window_.ShowSpeech(Drag.Targets.empty() ? kSpeechNowhere
                                            : static_cast<int>(Drag.Targets.size()));
}

void TEngine::MCard1InMove(CardPort*, int x, int y) { window_.MoveDragPicture(x, y); }

void TEngine::MCard1EndMove(CardPort*, int x, int y) {
    const TDropTarget* chosen = nullptr;
    for (const TDropTarget& target : Drag.Targets) {
        if (std::abs(x - target.X) < kDropToleranceX && std::abs(y - target.Y) < kDropToleranceY) {
            chosen = &target;
            break;
        }
    }
    PutDown(chosen);
}

void TEngine::PutDown(const TDropTarget* chosen) {
    Cursor.Lifted = false;
    window_.ShowSpeech(kSpeechClear);
    window_.HideDragPicture();
    const TDropTarget target = chosen != nullptr ? *chosen : TDropTarget{};
    const int moveType = target.Pile > kLastColumn ? kSuitRemoval : kColumnMove;
    const int fromPile = Drag.FromPile;
    const int fromIndex = Drag.FromIndex;
    Drag.Targets.clear();
    Drag.Count = 0;
    Drag.FromPile = 0;
    Drag.FromIndex = 0;
    if (chosen != nullptr && CallFits(moveType, target.Pile, fromPile, fromIndex, MoveMode::Play))
        MoveColumn(moveType, target.Pile, fromPile, fromIndex, MoveMode::Play);
    else if (fromPile >= kFirstColumn && fromPile <= kLastColumn)
        PlaceSingleRow(fromPile, fromIndex);  // the run goes back
}

}  // namespace tarlen
