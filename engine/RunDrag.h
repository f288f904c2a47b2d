#pragma once
// A run lifted from its column, by the mouse or by the keys, until it is put
// down: who holds it, the run, and the places it may go.

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Model.h"

namespace tarlen {

// Height of the drag picture of an n-card run and the top of card i in it.
constexpr int RunPictureHeight(int n, int firstGap = 30, int gap = 2) {
    if (n <= 0) return 0;
    if (n == 1) return kCardHeight;
    return firstGap + (n - 2) * gap + kCardHeight;
}
constexpr int RunPictureOffset(int i, int firstGap = 30, int gap = 2) {
    return i <= 0 ? 0 : firstGap + (i - 1) * gap;
}

// Who holds what.
enum class DragState : uint8_t {
    None,     // nothing is held
    Pressed,  // the mouse holds a card that lifts no run; keys wait for its release
    Mouse,    // the mouse holds a run
    Keys,     // the keys hold a run
};

class TRunDrag {
public:
    DragState State() const { return state_; }
    // The run held: its column, the index of its first card, its length and
    // its places; all zero and none while no run is held.
    const TMoveRecord& Record() const { return record_; }
    bool ByMouse() const { return state_ == DragState::Mouse; }
    bool ByKeys() const { return state_ == DragState::Keys; }
    // The mouse button is down on a card, whether or not it lifted a run.
    bool MouseDown() const { return state_ == DragState::Pressed || ByMouse(); }

    // The mouse pressed a card that lifts nothing.
    void Press() {
        state_ = DragState::Pressed;
        record_ = {};
    }
    // `by` lifts the `count` cards from `index` of `column`, which may go to `targets`.
    void Lift(DragState by, int column, int index, int count, std::vector<TDropTarget> targets) {
        state_ = by;
        record_ = {column, index, count, std::move(targets)};
    }
    // The run is let go: nothing is held any more; what was held is returned.
    TMoveRecord Drop() {
        state_ = DragState::None;
        return std::exchange(record_, {});
    }
    // The first place within reach of a run let go with its corner at
    // (x, y), in the order the places were found; nullptr for none.
    const TDropTarget* TargetNear(int x, int y) const {
        for (const TDropTarget& target : record_.Targets)
            if (std::abs(x - target.X) < kDropToleranceX &&
                std::abs(y - target.Y) < kDropToleranceY)
                return &target;
        return nullptr;
    }

private:
    DragState state_ = DragState::None;
    TMoveRecord record_;
};

}  // namespace tarlen
