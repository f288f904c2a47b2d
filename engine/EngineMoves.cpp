// The one operation that changes the table after a deal: a run, a suit or a
// row moves, played, undone or redone.

#include "Engine.h"

namespace tarlen {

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

    if (moveType == kRowDeal) {
        DealRow(mode);
    } else {
        if (undo) {
            // Turn back the card this move turned up.
            CardPort* uncovered = LastCard(target);
            if (uncovered != nullptr && uncovered->CardState() == kFaceShown && !History.empty() &&
                History.back().WasFaceUp == kBackShown) {
                uncovered->SetCardState(kBackShown);
                uncovered->SetIsMove(false);
            }
            if (moveType == kSuitRemoval)
                for (const TKart& kart : source)
                    if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(true);
        }
        for (size_t i = static_cast<size_t>(start); i < source.size(); ++i)
            ArrAdd(GetCard(source[i].Number), target);
        source.resize(static_cast<size_t>(start));
        if (!undo) {
            if (CardPort* uncovered = LastCard(source)) {
                History.back().WasFaceUp = uncovered->CardState();
                if (uncovered->CardState() == kBackShown) {
                    uncovered->SetCardState(kFaceShown);
                    uncovered->SetIsMove(true);
                }
            }
            if (moveType == kSuitRemoval)
                for (const TKart& kart : target)
                    if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(false);
            SuitRun = moveType == kSuitRemoval ? static_cast<uint8_t>(SuitRun + 1) : 0;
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
    CursorFollowsTable();
    if (mode == MoveMode::Play) window_.GameChanged(GameEvent::Moved);
    if (CheckGame()) EndOfGame();
}

}  // namespace tarlen
