/*
 * Turns key presses into steps of a mark over the table and into moves. While nothing is held,
 * pile_ and index_ say where the mark is; while the keys hold a run, target_ picks an entry of the
 * engine's drag targets instead. Take begins the hold through LiftRun, the arrow keys then go
 * round the targets, and the Take key puts the run down or Back cancels the hold.
 */
#include "KeyPlay.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "Engine.h"
#include "MoveRules.h"

namespace tarlen {

namespace {

constexpr int kLiftShift = 8;  // a held run hovers this far right of and below its place
// The piles of one row of the table, left to right.
constexpr int kTopRow[] = {kStock, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr int kBottomRow[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

TKeyCursor TKeyPlay::Cursor() const {
    return {pile_, index_, shown_, engine_.drag_.ByKeys(), target_};
}

// The answer says whether the key was used up here. During a mouse drag the keys other than Back
// are swallowed without effect, and Back is left to the caller, as it is when the keys hold
// nothing.
bool TKeyPlay::KeyPress(CursorKey key) {
    const TRunDrag& drag = engine_.drag_;
    // A mouse drag owns the table until its drop.
    if (drag.MouseDown()) return key != CursorKey::Back;
    if (key == CursorKey::Back) {
        if (!drag.ByKeys()) return false;
        engine_.CancelLift();
        return true;
    }
    if (!shown_) {  // the first key only shows where the mark is
        shown_ = true;
        FollowTable();
        return true;
    }
    if (drag.ByKeys()) {
        const int n = static_cast<int>(drag.Record().Targets.size());
        if (key == CursorKey::Take) {
            engine_.PutDown(drag.Record().Targets[static_cast<size_t>(target_)]);
            // The pile under the mark may have lost or gained cards, so index_ is set anew.
            FollowTable();
        } else {
            const int step = key == CursorKey::Left || key == CursorKey::Up ? -1 : 1;
            // Goes round in both directions: with 3 targets, a step back from 0 gives (0 - 1 + 3)
            // % 3 = 2. Adding n keeps the left side of % from going negative.
            ChooseTarget((target_ + step + n) % n);
        }
        return true;
    }
    switch (key) {
        case CursorKey::Left:
        case CursorKey::Right:
            MoveAlong(key == CursorKey::Left ? -1 : 1);
            break;
        case CursorKey::Up:
        case CursorKey::Down:
            MoveUpDown(key == CursorKey::Up);
            break;
        default:
            Take();
            break;
    }
    return true;
}

void TKeyPlay::MoveUpDown(bool up) {
    const TGameCore& core = engine_.core_;
    const int top = static_cast<int>(core.Piles()[static_cast<size_t>(pile_)].size()) - 1;
    // The mark climbs its column over the cards that may be lifted only.
    if (!IsColumn(pile_))
        MoveAcross(up);
    else if (up && core.MayLift(pile_, index_ - 1))
        --index_;
    else if (!up && index_ < top)
        ++index_;
    else if (up)
        MoveAcross(true);
    engine_.window_.CursorChanged();
}

void TKeyPlay::Take() {
    const TGameCore& core = engine_.core_;
    if (pile_ == kStock) {
        if (core.Piles()[kStock].size() >= kRowDealCards) engine_.Card1Click();
        return;
    }
    if (!IsColumn(pile_) || core.Piles()[static_cast<size_t>(pile_)].empty()) return;
    // A run that goes nowhere stays; face-down cards may look like a run,
    // but only a run that may be lifted has places to go.
    const TRect from = engine_.PileRect(pile_, index_);
    // LiftRun is tried only for a run with somewhere to go, and a failure of either test ends in
    // the same message.
    if (core.TargetPiles(pile_, index_).empty() ||
        !engine_.LiftRun(pile_, index_, from.x, from.y, DragState::Keys)) {
        engine_.window_.ShowSpeech(kSpeechNowhere);
        return;
    }
    ChooseTarget(0);
}

// True means the number was a column's, even when nothing came of it: during a mouse drag it is
// ignored, and with a run held a column that is no target is only announced.
bool TKeyPlay::ToColumn(int column) {
    if (!IsColumn(column)) return false;
    const TRunDrag& drag = engine_.drag_;
    if (drag.MouseDown()) return true;
    shown_ = true;
    if (drag.ByKeys()) {
        const std::vector<TDropTarget>& targets = drag.Record().Targets;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i].Pile != column) continue;
            ChooseTarget(static_cast<int>(i));
            return true;
        }
        engine_.window_.SayNotThere(column);
        return true;
    }
    pile_ = column;
    FollowTable();
    return true;
}

void TKeyPlay::Hide() {
    engine_.CancelLift();
    if (!shown_) return;
    shown_ = false;
    engine_.window_.CursorChanged();
}

void TKeyPlay::ChooseTarget(int target) {
    target_ = target;
    const TDropTarget& chosen = engine_.drag_.Record().Targets[static_cast<size_t>(target)];
    const TKarts& pile = engine_.Piles()[static_cast<size_t>(chosen.Pile)];
    // The run hovers over the place it would take, a little aside.
    const int below = IsColumn(chosen.Pile) && !pile.empty() ? kColumnStep : 0;
    engine_.window_.MoveDragPicture(chosen.X + kLiftShift, chosen.Y + below + kLiftShift);
    engine_.window_.CursorChanged();
}

void TKeyPlay::MoveAlong(int step) {
    const bool top = !IsColumn(pile_);
    const int* row = top ? kTopRow : kBottomRow;
    const int n =
        top ? static_cast<int>(std::size(kTopRow)) : static_cast<int>(std::size(kBottomRow));
    const int at = static_cast<int>(std::find(row, row + n, pile_) - row);
    // Wraps at the ends: left of the stock is slot 18, right of column 10 is column 1.
    pile_ = row[(at + step + n) % n];
    FollowTable();
}

void TKeyPlay::MoveAcross(bool up) {
    if (up == !IsColumn(pile_)) return;  // already in that row
    const int x = engine_.PileRect(pile_).x;
    const int* row = up ? kTopRow : kBottomRow;
    const int n =
        up ? static_cast<int>(std::size(kTopRow)) : static_cast<int>(std::size(kBottomRow));
    // Only a strictly nearer pile replaces the best so far, so of two equally far the one earlier
    // in the row wins.
    int best = row[0];
    for (int i = 1; i < n; ++i)
        if (std::abs(engine_.PileRect(row[i]).x - x) < std::abs(engine_.PileRect(best).x - x))
            best = row[i];
    pile_ = best;
    FollowTable();
}

void TKeyPlay::FollowTable() {
    // The mark goes to the top card; the bound of 0 serves an empty column, whose size less one is
    // -1.
    if (IsColumn(pile_))
        index_ =
            std::max(0, static_cast<int>(engine_.Piles()[static_cast<size_t>(pile_)].size()) - 1);
    else
        index_ = 0;
    if (shown_) engine_.window_.CursorChanged();
}

TRect TKeyPlay::CursorRect() const {
    if (!shown_) return {};
    if (!engine_.drag_.ByKeys()) return engine_.PileRect(pile_, index_);
    return TargetRect(target_);
}

TRect TKeyPlay::TargetRect(int target) const {
    const std::vector<TDropTarget>& targets = engine_.drag_.Record().Targets;
    // An index outside the list gives a default rectangle instead of a read past its end.
    if (target < 0 || target >= static_cast<int>(targets.size())) return {};
    const TDropTarget& place = targets[static_cast<size_t>(target)];
    return {place.X, place.Y, kCardWidth, kCardHeight};
}

}  // namespace tarlen
