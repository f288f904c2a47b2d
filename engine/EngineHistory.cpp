// Undo and redo, the counters, and the end of a won game.

#include "Engine.h"

namespace tarlen {

namespace {

constexpr int32_t kBaseScore = 3000;
constexpr int32_t kUndoPenalty = 5;
constexpr int32_t kSuitRunBonus = 1000;
constexpr int kBonusRun = 8;  // suit removals in a row that earn the bonus

}  // namespace

void TEngine::UndoMov() {
    if (StopSaver()) return;  // the command only ends the card saver
    CancelLift();             // a run lifted by keys goes back; one held by the mouse waits
    if (Dragging() || history_.empty()) return;
    const TMoveItem last = history_.back();
    if (last.ToPile >= kPileCount) return;
    const int start = static_cast<int>(piles_[last.ToPile].size()) - last.Count;
    if (!CallFits(last.MoveType, last.FromPile, last.ToPile, start, MoveMode::Undo)) return;
    redoList_.push_back(last);
    // A counter read from a saved game may stand anywhere; wrap rather than overflow.
    undoCount_ = static_cast<int32_t>(static_cast<uint32_t>(undoCount_) + 1u);
    MoveColumn(last.MoveType, last.FromPile, last.ToPile, start, MoveMode::Undo);
}

void TEngine::RedoMov() {
    if (StopSaver()) return;
    CancelLift();  // a run lifted by keys goes back; one held by the mouse waits
    if (Dragging() || redoList_.empty()) return;
    const TMoveItem next = redoList_.back();
    // Records may come from a saved game: one that does not fit is never played.
    if (!CanCarryOut(next)) return;
    const int start = static_cast<int>(piles_[next.FromPile].size()) - next.Count;
    MoveColumn(next.MoveType, next.ToPile, next.FromPile, start, MoveMode::Redo);
}

void TEngine::RedoAllAtOnce() {
    if (StopSaver()) return;
    CancelLift();
    if (Dragging() || redoList_.empty()) return;
    RedoQuietly();
    ShowTable();
    window_.GameChanged(GameEvent::Redone);
    // Only the last move can have won: no record fits a table without columns.
    if (CheckGame()) EndOfGame();
}

void TEngine::RedoQuietly() {
    quietRedo_ = true;
    for (size_t left = redoList_.size(); left > 0; left = redoList_.size()) {
        RedoMov();
        if (redoList_.size() == left) break;  // a record that does not fit stays
    }
    quietRedo_ = false;
}

void TEngine::ShowTable() {
    ShowEveryCard();
    ShowScore();
    window_.SetEnabled(Command::Undo, !history_.empty());
    window_.SetEnabled(Command::Redo, !redoList_.empty());
}

void TEngine::FormKeyPress(char32_t key) {
    if (StopSaver()) return;  // a key press ends the card saver
    if ((key == U'r' || key == U'R') && window_.IsEnabled(Command::Redo))
        RedoMov();
    else if ((key == U'u' || key == U'U') && window_.IsEnabled(Command::Undo))
        UndoMov();
}

bool TEngine::CheckGame() const {
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
        if (!piles_[static_cast<size_t>(c)].empty()) return false;
    return true;
}

int32_t GameScore(int32_t moveCount, int32_t undoCount, uint8_t suitRun) {
    // 32-bit arithmetic that wraps like the stored results expect, without
    // the undefined overflow of signed C++ arithmetic.
    int64_t score = int64_t{kBaseScore} - moveCount - kUndoPenalty * int64_t{undoCount};
    if (suitRun >= kBonusRun) score += kSuitRunBonus;
    return static_cast<int32_t>(static_cast<uint32_t>(score));
}

int32_t TEngine::Score() const { return GameScore(MoveCount(), undoCount_, suitRun_); }

void TEngine::EndOfGame() {
    window_.GameChanged(GameEvent::Won);  // counted before the saver, which may run long
    window_.ProcessEvents();
    window_.ShowWin();
    noGame_ = true;
    window_.ShowChampions(Score());
}

}  // namespace tarlen
