#include "TableLayout.h"

#include <algorithm>

namespace tarlen {

namespace {

constexpr int kStockCorner = 10;  // the stock's left and top
constexpr int kColumnsTop = 100;  // top of the ten columns
constexpr int kSlotsTop = 10;     // top of the suit slots
constexpr int kSlotsLeft = 98;    // left of the first suit slot

}  // namespace

void TTableLayout::Measure(int width, int height) {
    width_ = width;
    height_ = height;
    stock_ = {kStockCorner, kStockCorner};
    for (int n = kFirstColumn; n <= kLastColumn; ++n)
        slots_[static_cast<size_t>(n)] = {(width - 20) / 10 * (n - 1) + 10, kColumnsTop};
    for (int n = kFirstSlot; n <= kLastSlot; ++n)
        slots_[static_cast<size_t>(n)] = {(n - kFirstSlot) * ((width - 108) / 8) + kSlotsLeft,
                                          kSlotsTop};
}

TPoint TTableLayout::SlotPos(int pile) const {
    if (pile == kStock) return stock_;
    return pile > 0 && pile < kPileCount ? slots_[static_cast<size_t>(pile)] : TPoint{};
}

TColumnSteps TTableLayout::FittedSteps(const TKarts& column, int top, int bottom) {
    TColumnSteps steps;
    int downs = 0, ups = 0;  // the gaps below a face-down card, below a face-up one
    for (size_t l = 1; l < column.size(); ++l) ++(column[l - 1].FaceUp() ? ups : downs);
    const int room = bottom - top - kCardHeight;
    const auto length = [&] { return downs * steps.down + ups * steps.up; };
    if (length() <= room) return steps;
    if (downs > 0)
        steps.down =
            std::max(kLeastDownStep, std::min(steps.down, (room - ups * steps.up) / downs));
    if (length() > room && ups > 0)
        steps.up = std::max(kLeastUpStep, std::min(steps.up, (room - downs * steps.down) / ups));
    return steps;
}

TRect TTableLayout::CardRect(int number) const {
    const TPoint at = CardPos(number);
    return {at.x, at.y, kCardWidth, kCardHeight};
}

}  // namespace tarlen
