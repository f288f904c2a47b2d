// The one operation that changes the table after a deal: a run, a suit or a
// row moves, played, undone or redone.

#include <optional>

#include "Engine.h"

namespace tarlen {

void TEngine::MoveColumn(int moveType, int toPile, int fromPile, int start, MoveMode mode) {
    // A call that does not fit the table (only a damaged record could ask for
    // one) is not carried out at all.
    if (!CallFits(moveType, toPile, fromPile, start, mode)) return;
    const bool undo = mode == MoveMode::Undo;
    TKarts& source = piles_[static_cast<size_t>(fromPile)];
    TKarts& target = piles_[static_cast<size_t>(toPile)];
    // The move shows as glides up to the end of the game or the next move.
    std::optional<GlideScope> glide(std::in_place, *this);

    if (!undo) history_.emplace_back();
    if (mode == MoveMode::Play) {
        window_.SetEnabled(Command::Redo, false);
        redoList_.clear();
    }
    const int m = static_cast<int>(source.size()) - start;
    if (!undo) {
        TMoveItem& record = history_.back();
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
            if (!target.empty() && target.back().FaceUp() &&
                history_.back().WasFaceUp == kBackShown)
                TurnTop(target, kBackShown);
            if (moveType == kSuitRemoval)
                for (const TKart& kart : source)
                    if (CardPort* card = GetCard(kart.Number)) {
                        card->SetIsMove(true);
                        // Hidden under its Ace, the suit leaves from the slot.
                        if (gliding_) card->Place(SlotPos(fromPile).x, SlotPos(fromPile).y);
                    }
        }
        target.insert(target.end(), source.begin() + start, source.end());
        source.resize(static_cast<size_t>(start));
        if (!undo) {
            if (!source.empty()) {
                history_.back().WasFaceUp = source.back().Side;
                if (!source.back().FaceUp()) TurnTop(source, kFaceShown);
            }
            if (moveType == kSuitRemoval)
                for (const TKart& kart : target)
                    if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(false);
            suitRun_ = moveType == kSuitRemoval ? static_cast<uint8_t>(suitRun_ + 1) : 0;
        }
        PlaceSingleRow(toPile, static_cast<int>(target.size()) - m);
    }
    // A column that grew or shrank may now lie closer or wider.
    if (fitColumns_)
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            if (StepsOf(c) != laidSteps_[static_cast<size_t>(c)]) PlaceSingleRow(c, 0);

    if (undo) history_.pop_back();
    if (mode == MoveMode::Redo && !redoList_.empty()) redoList_.pop_back();
    if (quietRedo_) return;  // the table is shown once, at the end
    ShowScore();
    window_.SetEnabled(Command::Undo, !history_.empty());
    window_.SetEnabled(Command::Redo, !redoList_.empty());
    CursorFollowsTable();
    glide.reset();
    if (mode == MoveMode::Play) window_.GameChanged(GameEvent::Moved);
    if (mode == MoveMode::Undo) window_.GameChanged(GameEvent::Undone);
    if (mode == MoveMode::Redo) window_.GameChanged(GameEvent::Redone);
    if (CheckGame())
        EndOfGame();
    else if (autoSuits_ && mode == MoveMode::Play)
        PutOutCompleteSuits();
}

}  // namespace tarlen
