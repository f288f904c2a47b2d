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

    const TKarts& column = Piles[static_cast<size_t>(Drag.FromPile)];
    Drag.Count = static_cast<int32_t>(column.size()) - Drag.FromIndex;
    // The run travels as one picture; its cards stay hidden until the drop.
    std::vector<int> run;
    for (size_t i = static_cast<size_t>(Drag.FromIndex); i < column.size(); ++i) {
        run.push_back(column[i].Number);
        if (CardPort* runCard = GetCard(column[i].Number)) runCard->SetVisible(false);
    }
    window_.ShowDragPicture(x, y, run);

    Drag.Targets = FindTargets(Drag.FromPile, Drag.FromIndex);
    window_.ShowSpeech(Drag.Targets.empty() ? kSpeechNowhere
                                            : static_cast<int>(Drag.Targets.size()));
}

void TEngine::MCard1InMove(CardPort*, int x, int y) { window_.MoveDragPicture(x, y); }

void TEngine::MCard1EndMove(CardPort*, int x, int y) {
    window_.ShowSpeech(kSpeechClear);
    window_.HideDragPicture();
    const TDropTarget* chosen = nullptr;
    for (const TDropTarget& target : Drag.Targets) {
        if (std::abs(x - target.X) < kDropToleranceX && std::abs(y - target.Y) < kDropToleranceY) {
            chosen = &target;
            break;
        }
    }
    const int moveType =
        chosen != nullptr && chosen->Pile > kLastColumn ? kSuitRemoval : kColumnMove;
    if (chosen != nullptr &&
        CallFits(moveType, chosen->Pile, Drag.FromPile, Drag.FromIndex, MoveMode::Play)) {
        MoveColumn(moveType, chosen->Pile, Drag.FromPile, Drag.FromIndex, MoveMode::Play);
    } else if (Drag.FromPile >= kFirstColumn && Drag.FromPile <= kLastColumn) {
        PlaceSingleRow(Drag.FromPile, Drag.FromIndex);  // the run goes back
    }
    Drag.Targets.clear();
    Drag.Count = 0;
    Drag.FromPile = 0;
    Drag.FromIndex = 0;
}

}  // namespace tarlen
