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
    if (Dragging() || History.empty()) return;
    const TMoveItem last = History.back();
    if (last.ToPile >= kPileCount) return;
    const int start = static_cast<int>(Piles[last.ToPile].size()) - last.Count;
    if (!CallFits(last.MoveType, last.FromPile, last.ToPile, start, MoveMode::Undo)) return;
    RedoList.push_back(last);
    // A counter read from a saved game may stand anywhere; wrap rather than overflow.
    UndoCount = static_cast<int32_t>(static_cast<uint32_t>(UndoCount) + 1u);
    MoveColumn(last.MoveType, last.FromPile, last.ToPile, start, MoveMode::Undo);
}

void TEngine::RedoMov() {
    if (StopSaver()) return;
    CancelLift();  // a run lifted by keys goes back; one held by the mouse waits
    if (Dragging() || RedoList.empty()) return;
    const TMoveItem next = RedoList.back();
    // Records may come from a saved game: one that does not fit is never played.
    if (!CanCarryOut(next)) return;
    const int start = static_cast<int>(Piles[next.FromPile].size()) - next.Count;
    MoveColumn(next.MoveType, next.ToPile, next.FromPile, start, MoveMode::Redo);
}

void TEngine::FormKeyPress(char32_t key) {
    if (StopSaver()) return;  // a key press ends the card saver
    if ((key == U'r' || key == U'R') && window_.IsEnabled(Command::Redo1))
        RedoMov();
    else if ((key == U'u' || key == U'U') && window_.IsEnabled(Command::Undo1))
        UndoMov();
}

bool TEngine::CheckGame() const {
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
        if (!Piles[static_cast<size_t>(c)].empty()) return false;
    return true;
}

int32_t TEngine::Score() const {
    // 32-bit arithmetic that wraps like the stored results expect, without
    // the undefined overflow of signed C++ arithmetic.
    int64_t score = int64_t{kBaseScore} - MoveCount - kUndoPenalty * int64_t{UndoCount};
    if (SuitRun >= kBonusRun) score += kSuitRunBonus;
    return static_cast<int32_t>(static_cast<uint32_t>(score));
}

void TEngine::EndOfGame() {
    window_.GameChanged(GameEvent::Won);  // counted before the saver, which may run long
    window_.ProcessEvents();
    window_.ShowWin();
    NoGame = true;
    ViewOnly = false;
    window_.ShowChampions(Score());
}

}  // namespace tarlen
