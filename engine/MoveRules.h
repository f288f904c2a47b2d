#pragma once
// The move rules on any view of a pile: the engine asks them of its piles and
// the solver of its compact positions, so both agree on every move.

#include "Model.h"

namespace tarlen {

constexpr int kSuitLength = kRanksInSuit;                      // a complete suit, King down to Ace
constexpr int kRowDealCards = kLastColumn - kFirstColumn + 1;  // one card per column

// Whether the cards from `start` up of a column of `size` cards, the bottom
// `down` of them face down, may be lifted: a face-up card and everything on
// it. The one rule of every lift: by the mouse, by the keys, by a
// double-click, and in the hint's and the solver's moves.
constexpr bool MayLift(int start, int size, int down) { return start >= down && start < size; }

// One card as the rules see it: suit 1..4, playing rank Ace 1 .. King 13.
struct CardFace {
    int Suit = 0;
    int Rank = 0;
};

// Whether the cards from `start` to `size` - 1, read through `faceAt(i)`,
// form a run that may be lifted: one suit, each one rank below the last.
template <typename FaceAt>
constexpr bool IsMovableRun(int start, int size, FaceAt faceAt) {
    if (start < 0 || start >= size) return false;
    const CardFace head = faceAt(start);
    for (int i = start + 1; i < size; ++i) {
        const CardFace face = faceAt(i);
        if (face.Suit != head.Suit || face.Rank != head.Rank - (i - start)) return false;
    }
    return true;
}

// Whether that run is a complete suit that may go to an empty suit slot.
template <typename FaceAt>
constexpr bool IsCompleteSuit(int start, int size, FaceAt faceAt) {
    return size - start == kSuitLength && IsMovableRun(start, size, faceAt);
}

// Whether a run headed by rank `headRank` may go onto a column: an empty one,
// or one whose top card is one rank higher, of any suit.
constexpr bool MayTakeRun(bool columnEmpty, int topRank, int headRank) {
    return columnEmpty || topRank == headRank + 1;
}

}  // namespace tarlen
