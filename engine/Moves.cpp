// Dragging a run and the one operation that changes the table after a deal.

#include <cstdlib>

#include "Unit1.h"

namespace tarlen {

namespace {

constexpr int kNowhere = 21;  // commentary: the run can go nowhere

}  // namespace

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
    window_.ShowSpeech(Drag.Targets.empty() ? kNowhere : static_cast<int>(Drag.Targets.size()));
}

void TEngine::MCard1InMove(CardPort*, int x, int y) { window_.MoveDragPicture(x, y); }

void TEngine::MCard1EndMove(CardPort*, int x, int y) {
    window_.ShowSpeech(0);
    window_.HideDragPicture();
    const TDropTarget* chosen = nullptr;
    for (const TDropTarget& target : Drag.Targets) {
        if (std::abs(x - target.X) < kDropToleranceX && std::abs(y - target.Y) < kDropToleranceY) {
            chosen = &target;
            break;
        }
    }
    const int moveType = chosen != nullptr && chosen->Pile > kLastColumn ? 2 : 1;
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

void TEngine::MoveColumn(int moveType, int toPile, int fromPile, int start, MoveMode mode) {
    // A call that does not fit the table (only a damaged record could ask for
    // one) is not carried out at all.
    if (!CallFits(moveType, toPile, fromPile, start, mode)) return;
    const bool undo = mode == MoveMode::Undo;
    TKarts& source = Piles[static_cast<size_t>(fromPile)];
    TKarts& target = Piles[static_cast<size_t>(toPile)];

    if (!undo) {
        ++MoveCount;
        History.resize(static_cast<size_t>(MoveCount));
    }
    if (mode == MoveMode::Play) {
        window_.SetEnabled(Command::TB3, false);
        RedoList.clear();
    }
    const int m = static_cast<int>(source.size()) - start;
    if (!undo) {
        TMoveItem& record = History.back();
        record.MoveType = static_cast<uint8_t>(moveType);
        record.FromPile = static_cast<uint8_t>(fromPile);
        record.ToPile = static_cast<uint8_t>(toPile);
        record.Count = static_cast<uint8_t>(m);
    }

    if (moveType == 3) {
        DealRow(mode);
    } else {
        if (undo) {
            // Turn back the card this move turned up.
            CardPort* uncovered = LastCard(target);
            if (uncovered != nullptr && uncovered->CardState() == 1 && !History.empty() &&
                History.back().WasFaceUp == 0) {
                uncovered->SetCardState(0);
                uncovered->SetIsMove(false);
            }
            if (moveType == 2)
                for (const TKart& kart : source)
                    if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(true);
        }
        for (size_t i = static_cast<size_t>(start); i < source.size(); ++i)
            ArrAdd(GetCard(source[i].Number), target);
        source.resize(static_cast<size_t>(start));
        if (!undo) {
            if (CardPort* uncovered = LastCard(source)) {
                History.back().WasFaceUp = uncovered->CardState();
                if (uncovered->CardState() == 0) {
                    uncovered->SetCardState(1);
                    uncovered->SetIsMove(true);
                }
            }
            if (moveType == 2)
                for (const TKart& kart : target)
                    if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(false);
            SuitRun = moveType == 2 ? static_cast<uint8_t>(SuitRun + 1) : 0;
        }
        PlaceSingleRow(toPile, static_cast<int>(target.size()) - m);
    }

    if (undo) {
        --MoveCount;
        History.resize(static_cast<size_t>(MoveCount));
    }
    ShowScore();
    if (mode == MoveMode::Redo && !RedoList.empty()) RedoList.pop_back();
    window_.SetEnabled(Command::TB2, !History.empty());
    window_.SetEnabled(Command::Undo1, !History.empty());
    window_.SetEnabled(Command::TB3, !RedoList.empty());
    window_.SetEnabled(Command::Redo1, !RedoList.empty());
    if (CheckGame()) EndOfGame();
}

}  // namespace tarlen
