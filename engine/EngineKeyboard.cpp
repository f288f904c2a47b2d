// Playing with the keyboard: a mark that walks the piles, a run picked up and
// carried among the places that may take it, and put down through the same
// move as a mouse drop.

#include <algorithm>
#include <cstdlib>

#include "Engine.h"
#include "MoveRules.h"

namespace tarlen {

namespace {

constexpr int kLiftShift = 8;  // a held run hovers this far right of and below its place
// The piles of one row of the table, left to right.
constexpr int kTopRow[] = {kStock, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr int kBottomRow[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

bool TEngine::CursorKeyPress(CursorKey key) {
    // A mouse drag owns the table until its drop.
    if (drag_.FromPile != 0 && !cursor_.Lifted) return key != CursorKey::Back;
    if (key == CursorKey::Back) {
        if (!cursor_.Lifted) return false;
        CancelLift();
        return true;
    }
    if (!cursor_.Shown) {  // the first key only shows where the mark is
        cursor_.Shown = true;
        CursorFollowsTable();
        return true;
    }
    if (cursor_.Lifted) {
        const int n = static_cast<int>(drag_.Targets.size());
        if (key == CursorKey::Take) {
            const TDropTarget target = drag_.Targets[static_cast<size_t>(cursor_.Target)];
            PutDown(&target);
            CursorFollowsTable();
        } else {
            const int step = key == CursorKey::Left || key == CursorKey::Up ? -1 : 1;
            ChooseTarget((cursor_.Target + step + n) % n);
        }
        return true;
    }
    switch (key) {
        case CursorKey::Left:
        case CursorKey::Right:
            MoveCursorAlong(key == CursorKey::Left ? -1 : 1);
            break;
        case CursorKey::Up:
        case CursorKey::Down: {
            const int first = FirstFaceUp(cursor_.Pile);
            const int top = static_cast<int>(piles_[static_cast<size_t>(cursor_.Pile)].size()) - 1;
            if (!IsColumn(cursor_.Pile))
                MoveCursorAcross(key == CursorKey::Up);
            else if (key == CursorKey::Up && cursor_.Index > first)
                --cursor_.Index;
            else if (key == CursorKey::Down && cursor_.Index < top)
                ++cursor_.Index;
            else if (key == CursorKey::Up)
                MoveCursorAcross(true);
            window_.CursorChanged();
            break;
        }
        default:
            if (cursor_.Pile == kStock) {
                if (piles_[kStock].size() >= kRowDealCards) Card1Click();
            } else if (IsColumn(cursor_.Pile) &&
                       !piles_[static_cast<size_t>(cursor_.Pile)].empty()) {
                // Face-down cards may look like a run; only a face-up card is taken.
                if (cursor_.Index < FirstFaceUp(cursor_.Pile) ||
                    FindTargets(cursor_.Pile, cursor_.Index).empty()) {
                    window_.ShowSpeech(kSpeechNowhere);
                } else {
                    const TRect from = PileRect(cursor_.Pile, cursor_.Index);
                    LiftRun(cursor_.Pile, cursor_.Index, from.x, from.y);
                    cursor_.Lifted = true;
                    ChooseTarget(0);
                }
            }
            break;
    }
    return true;
}

bool TEngine::CursorToColumn(int column) {
    if (!IsColumn(column)) return false;
    if (drag_.FromPile != 0 && !cursor_.Lifted) return true;
    cursor_.Shown = true;
    if (cursor_.Lifted) {
        for (size_t i = 0; i < drag_.Targets.size(); ++i) {
            if (drag_.Targets[i].Pile != column) continue;
            ChooseTarget(static_cast<int>(i));
            return true;
        }
        window_.SayNotThere(column);
        return true;
    }
    cursor_.Pile = column;
    CursorFollowsTable();
    return true;
}

void TEngine::HideCursor() {
    CancelLift();
    if (!cursor_.Shown) return;
    cursor_.Shown = false;
    window_.CursorChanged();
}

void TEngine::CancelLift() {
    if (!cursor_.Lifted) return;
    PutDown(nullptr);
    window_.CursorChanged();  // the mark and the places offered go with the run
}

void TEngine::ChooseTarget(int target) {
    cursor_.Target = target;
    const TDropTarget& chosen = drag_.Targets[static_cast<size_t>(target)];
    const TKarts& pile = piles_[static_cast<size_t>(chosen.Pile)];
    // The run hovers over the place it would take, a little aside.
    const int below = IsColumn(chosen.Pile) && !pile.empty() ? kColumnStep : 0;
    window_.MoveDragPicture(chosen.X + kLiftShift, chosen.Y + below + kLiftShift);
    window_.CursorChanged();
}

void TEngine::MoveCursorAlong(int step) {
    const bool top = !IsColumn(cursor_.Pile);
    const int* row = top ? kTopRow : kBottomRow;
    const int n =
        top ? static_cast<int>(std::size(kTopRow)) : static_cast<int>(std::size(kBottomRow));
    const int at = static_cast<int>(std::find(row, row + n, cursor_.Pile) - row);
    cursor_.Pile = row[(at + step + n) % n];
    CursorFollowsTable();
}

void TEngine::MoveCursorAcross(bool up) {
    if (up == !IsColumn(cursor_.Pile)) return;  // already in that row
    const int x = PileRect(cursor_.Pile).x;
    const int* row = up ? kTopRow : kBottomRow;
    const int n =
        up ? static_cast<int>(std::size(kTopRow)) : static_cast<int>(std::size(kBottomRow));
    int best = row[0];
    for (int i = 1; i < n; ++i)
        if (std::abs(PileRect(row[i]).x - x) < std::abs(PileRect(best).x - x)) best = row[i];
    cursor_.Pile = best;
    CursorFollowsTable();
}

int TEngine::FirstFaceUp(int column) const {
    const TKarts& pile = piles_[static_cast<size_t>(column)];
    int first = static_cast<int>(pile.size());
    while (first > 0 && pile[static_cast<size_t>(first - 1)].FaceUp()) --first;
    return first;
}

void TEngine::CursorFollowsTable() {
    if (IsColumn(cursor_.Pile))
        cursor_.Index =
            std::max(0, static_cast<int>(piles_[static_cast<size_t>(cursor_.Pile)].size()) - 1);
    else
        cursor_.Index = 0;
    if (cursor_.Shown) window_.CursorChanged();
}

TRect TEngine::PileRect(int pile, int from) const {
    if (pile < 0 || pile >= kPileCount) return {};
    const TKarts& cards = piles_[static_cast<size_t>(pile)];
    if (pile == kStock) {
        const int groups = (static_cast<int>(cards.size()) + kRowDealCards - 1) / kRowDealCards;
        return {StockX(), StockY(), kCardWidth + kStockFanStep * std::max(0, groups - 1),
                kCardHeight};
    }
    const TPoint at = SlotPos(pile);
    if (!IsColumn(pile) || cards.empty()) return {at.x, at.y, kCardWidth, kCardHeight};
    // The union of the cards' frames: a long column wraps beside itself.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (size_t i = static_cast<size_t>(std::max(0, from)); i < cards.size(); ++i) {
        const auto [x, y] = layout_.CardPos(cards[i].Number);
        left = any ? std::min(left, x) : x;
        top = any ? std::min(top, y) : y;
        right = any ? std::max(right, x + kCardWidth) : x + kCardWidth;
        bottom = any ? std::max(bottom, y + kCardHeight) : y + kCardHeight;
        any = true;
    }
    if (!any) return {at.x, at.y, kCardWidth, kCardHeight};
    return {left, top, right - left, bottom - top};
}

TRect TEngine::CursorRect() const {
    if (!cursor_.Shown) return {};
    if (!cursor_.Lifted) return PileRect(cursor_.Pile, cursor_.Index);
    return TargetRect(cursor_.Target);
}

TRect TEngine::TargetRect(int target) const {
    if (target < 0 || target >= static_cast<int>(drag_.Targets.size())) return {};
    const TDropTarget& place = drag_.Targets[static_cast<size_t>(target)];
    return {place.X, place.Y, kCardWidth, kCardHeight};
}

}  // namespace tarlen
