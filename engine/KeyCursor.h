#pragma once
// The keyboard's place on the table, as plain data: what the engine's
// keyboard play (TKeyPlay) tells of it. The window draws it and tells
// assistive tools where it is.

#include <cstdint>

#include "Model.h"

namespace tarlen {

// The keys of keyboard play, whatever keys the window maps to them.
enum class CursorKey : uint8_t {
    Left,
    Right,
    Up,
    Down,
    Take,  // pick up the run under the mark, put it down, or deal a row
    Back,  // put a held run back where it was
};

struct TKeyCursor {
    int32_t Pile = 1;     // 0 the stock, 1..10 the columns, 11..18 the suit slots
    int32_t Index = 0;    // in a column: the card where the run under the mark starts
    bool Shown = false;   // the mark is drawn only once the keyboard has been used
    bool Lifted = false;  // the keys hold a run; Drag describes it
    int32_t Target = 0;   // while held: the chosen entry of Drag.Targets
};

}  // namespace tarlen
