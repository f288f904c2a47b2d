#pragma once
// Playing with the keyboard: a mark that walks the piles, a run picked up and
// carried among the places that may take it, and put down through the same
// move as a mouse drop. A part of the presenter (TEngine), which it plays
// through.

#include "KeyCursor.h"
#include "Model.h"

namespace tarlen {

class TEngine;

class TKeyPlay {
public:
    explicit TKeyPlay(TEngine& engine) : engine_(engine) {}
    TKeyPlay(const TKeyPlay&) = delete;
    TKeyPlay& operator=(const TKeyPlay&) = delete;

    // Where the mark is, and whether the keys hold a run.
    TKeyCursor Cursor() const;
    // One key; false when it means nothing here, so the window may give it
    // to others.
    bool KeyPress(CursorKey key);
    // A digit: the mark goes to column 1..10, or a held run chooses that
    // column when it may go there.
    bool ToColumn(int column);
    // A mouse action: a held run goes back and the mark hides.
    void Hide();
    // The table changed: the mark goes to the top card of its column.
    void FollowTable();
    // The mark's frame: the run under it, or the place a held run would go.
    TRect CursorRect() const;
    // The place entry `target` of a held run's places would take.
    TRect TargetRect(int target) const;

private:
    // The run under the mark is picked up, or the stock deals a row.
    void Take();
    void ChooseTarget(int target);
    void MoveAlong(int step);
    void MoveAcross(bool up);
    // The mark steps up or down its column, or across to the other row.
    void MoveUpDown(bool up);

    TEngine& engine_;
    int pile_ = kFirstColumn;  // 0 the stock, 1..10 the columns, 11..18 the suit slots
    int index_ = 0;            // in a column: the card where the run under the mark starts
    bool shown_ = false;       // the mark is drawn only once the keyboard has been used
    int target_ = 0;           // while a run is held: the chosen entry of its places
};

}  // namespace tarlen
