#pragma once
// Where everything lies on the table, in table pixels: the places of the
// piles, worked out from the table's size, and the place the engine last
// gave each card. This is the engine's own record of the screen; nothing in
// it is ever read back from a card control.

#include <array>
#include <cstddef>
#include <cstdint>

#include "KeyCursor.h"
#include "Model.h"

namespace tarlen {

constexpr int kOffTable = -100;  // where hidden stock and slot cards lie
constexpr int kWrapShift = 10;   // a wrapped run starts this far right

// How far apart the cards of a column lie: below a face-down card, below a
// face-up one.
struct TColumnSteps {
    int down = kColumnStep;
    int up = kColumnStep;
    bool operator==(const TColumnSteps&) const = default;
};

class TTableLayout {
public:
    // The places of the piles on a table of this size.
    void Measure(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The place of pile 1..18 (a column's first card, a slot's card).
    TPoint SlotPos(int pile) const;
    int StockX() const { return stock_.x; }
    int StockY() const { return stock_.y; }

    // Card `number`'s top-left corner as last placed.
    TPoint CardPos(int number) const { return cards_[Index(number)]; }
    void SetCardPos(int number, TPoint at) { cards_[Index(number)] = at; }
    TRect CardRect(int number) const;

    // The steps of `column`, its first card at `top`, closed up as far as
    // needed for its last card to end above `bottom`: first below the
    // face-down cards, down to kLeastDownStep, then below the face-up ones,
    // down to kLeastUpStep. A column that still does not fit wraps.
    static constexpr int kLeastDownStep = 4;
    static constexpr int kLeastUpStep = 8;
    static TColumnSteps FittedSteps(const TKarts& column, int top, int bottom);

    // Where the cards of a pile lie, the way a column runs: from (x, y) on,
    // `step(index)` pixels along its axis after the card before it; once a
    // card passes `limit` (when above 0) the next one starts a new run
    // kWrapShift further across. The position of each card in turn, and how
    // many runs it started after the first, go to `place(index, at, wraps)`.
    template <typename Step, typename Place>
    static void RunOut(int x, int y, Step step, int limit, int count, bool vertical, Place place) {
        int cx = x, cy = y, offset = 0, wraps = 0;
        for (int l = 0; l < count; ++l) {
            int& along = vertical ? cy : cx;
            int& across = vertical ? cx : cy;
            // A card whose edge passed the limit is still placed; the next
            // one starts a new run beside it.
            if (limit > 0 && along > limit) {
                across += kWrapShift;
                offset = 0;
                ++wraps;
            } else if (l > 0) {
                offset += step(l);
            }
            along = (vertical ? y : x) + offset;
            place(l, TPoint{cx, cy}, wraps);
        }
    }

private:
    static size_t Index(int number) {
        return number >= 1 && number <= kCardCount ? static_cast<size_t>(number) : 0;
    }

    int width_ = 0;
    int height_ = 0;
    TPoint stock_;
    std::array<TPoint, kPileCount> slots_{};      // index 1..18 used
    std::array<TPoint, kCardCount + 1> cards_{};  // index 1..104 used
};

}  // namespace tarlen
