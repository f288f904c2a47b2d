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
    if (Drag.FromPile != 0 && !Cursor.Lifted) return key != CursorKey::Back;
    if (key == CursorKey::Back) {
        if (!Cursor.Lifted) return false;
        PutDown(nullptr);
        window_.CursorChanged();
        return true;
    }
    if (!Cursor.Shown) {  // the first key only shows where the mark is
        Cursor.Shown = true;
        CursorFollowsTable();
        return true;
    }
    if (Cursor.Lifted) {
        const int n = static_cast<int>(Drag.Targets.size());
        if (key == CursorKey::Take) {
            const TDropTarget target = Drag.Targets[static_cast<size_t>(Cursor.Target)];
            PutDown(&target);
            CursorFollowsTable();
        } else {
            const int step = key == CursorKey::Left || key == CursorKey::Up ? -1 : 1;
            ChooseTarget((Cursor.Target + step + n) % n);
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
            const int first = FirstFaceUp(Cursor.Pile);
            const int top = static_cast<int>(Piles[static_cast<size_t>(Cursor.Pile)].size()) - 1;
            if (!IsColumn(Cursor.Pile))
                MoveCursorAcross(key == CursorKey::Up);
            else if (key == CursorKey::Up && Cursor.Index > first)
                --Cursor.Index;
            else if (key == CursorKey::Down && Cursor.Index < top)
                ++Cursor.Index;
            else if (key == CursorKey::Up)
                MoveCursorAcross(true);
            window_.CursorChanged();
            break;
        }
        default:
            if (Cursor.Pile == kStock) {
                if (Piles[kStock].size() >= kRowDealCards) Card1Click();
            } else if (IsColumn(Cursor.Pile) && !Piles[static_cast<size_t>(Cursor.Pile)].empty()) {
                // Face-down cards may look like a run; only a face-up card is taken.
                if (Cursor.Index < FirstFaceUp(Cursor.Pile) ||
                    FindTargets(Cursor.Pile, Cursor.Index).empty()) {
                    window_.ShowSpeech(kSpeechNowhere);
                } else {
                    const TRect from = PileRect(Cursor.Pile, Cursor.Index);
                    LiftRun(Cursor.Pile, Cursor.Index, from.x, from.y);
                    Cursor.Lifted = true;
                    ChooseTarget(0);
                }
            }
            break;
    }
    return true;
}

bool TEngine::CursorToColumn(int column) {
    if (!IsColumn(column)) return false;
    if (Drag.FromPile != 0 && !Cursor.Lifted) return true;
    Cursor.Shown = true;
    if (Cursor.Lifted) {
        for (size_t i = 0; i < Drag.Targets.size(); ++i)
            if (Drag.Targets[i].Pile == column) ChooseTarget(static_cast<int>(i));
        return true;
    }
    Cursor.Pile = column;
    CursorFollowsTable();
    return true;
}

void TEngine::HideCursor() {
    CancelLift();
    if (!Cursor.Shown) return;
    Cursor.Shown = false;
    window_.CursorChanged();
}

void TEngine::CancelLift() {
    if (Cursor.Lifted) PutDown(nullptr);
}

void TEngine::ChooseTarget(int target) {
    Cursor.Target = target;
    const TDropTarget& chosen = Drag.Targets[static_cast<size_t>(target)];
    const TKarts& pile = Piles[static_cast<size_t>(chosen.Pile)];
    // The run hovers over the place it would take, a little aside.
    const int below = IsColumn(chosen.Pile) && !pile.empty() ? kColumnStep : 0;
    window_.MoveDragPicture(chosen.X + kLiftShift, chosen.Y + below + kLiftShift);
    window_.CursorChanged();
}

void TEngine::MoveCursorAlong(int step) {
    const bool top = !IsColumn(Cursor.Pile);
    const int* row = top ? kTopRow : kBottomRow;
    const int n =
        top ? static_cast<int>(std::size(kTopRow)) : static_cast<int>(std::size(kBottomRow));
    const int at = static_cast<int>(std::find(row, row + n, Cursor.Pile) - row);
    Cursor.Pile = row[(at + step + n) % n];
    CursorFollowsTable();
}

void TEngine::MoveCursorAcross(bool up) {
    if (up == !IsColumn(Cursor.Pile)) return;  // already in that row
    const int x = PileRect(Cursor.Pile).x;
    const int* row = up ? kTopRow : kBottomRow;
    const int n =
        up ? static_cast<int>(std::size(kTopRow)) : static_cast<int>(std::size(kBottomRow));
    int best = row[0];
    for (int i = 1; i < n; ++i)
        if (std::abs(PileRect(row[i]).x - x) < std::abs(PileRect(best).x - x)) best = row[i];
    Cursor.Pile = best;
    CursorFollowsTable();
}

int TEngine::FirstFaceUp(int column) const {
    const TKarts& pile = Piles[static_cast<size_t>(column)];
    int first = static_cast<int>(pile.size());
    while (first > 0) {
        const CardPort* card = GetCard(pile[static_cast<size_t>(first - 1)].Number);
        if (card == nullptr || card->CardState() != kFaceShown) break;
        --first;
    }
    return first;
}

void TEngine::CursorFollowsTable() {
    if (IsColumn(Cursor.Pile))
        Cursor.Index =
            std::max(0, static_cast<int>(Piles[static_cast<size_t>(Cursor.Pile)].size()) - 1);
    else
        Cursor.Index = 0;
    if (Cursor.Shown) window_.CursorChanged();
}

TRect TEngine::PileRect(int pile, int from) const {
    if (pile < 0 || pile >= kPileCount) return {};
    const TKarts& cards = Piles[static_cast<size_t>(pile)];
    if (pile == kStock) {
        const int groups = (static_cast<int>(cards.size()) + kRowDealCards - 1) / kRowDealCards;
        return {StockX, StockY, kCardWidth + kStockFanStep * std::max(0, groups - 1), kCardHeight};
    }
    const TPoint& at = SlotPos[static_cast<size_t>(pile)];
    if (!IsColumn(pile) || cards.empty()) return {at.x, at.y, kCardWidth, kCardHeight};
    // The union of the cards' frames: a long column wraps beside itself.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (size_t i = static_cast<size_t>(std::max(0, from)); i < cards.size(); ++i) {
        const CardPort* card = GetCard(cards[i].Number);
        if (card == nullptr) continue;
        const int x = card->Left(), y = card->Top();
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
    if (!Cursor.Shown) return {};
    if (!Cursor.Lifted) return PileRect(Cursor.Pile, Cursor.Index);
    const TDropTarget& target = Drag.Targets[static_cast<size_t>(Cursor.Target)];
    return {target.X, target.Y, kCardWidth, kCardHeight};
}

}  // namespace tarlen
