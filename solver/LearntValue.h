#pragma once
// A richer value of what a player sees, learnt from the fair player's own
// play: each table of its games labelled by the share of games it won
// playing on from there on many tables dealt from its unseen cards
// (tools/LabelTables.cpp), and the chance of a win fitted to these
// features as a logistic model (tools/fit_learnt.py, LearntWeights.h).
// Only the face-up cards, the face-down and stock counts and the suits out
// are read: any cards face down give the same value.

#include <array>

#include "Position.h"

namespace tarlen::solver {

// The features, each a whole-table sum, in the order of kLearntWeights.
enum LearntFeature {
    kBias,
    kSuitsOut,
    kRowsLeft,
    kFaceDown,  // tens of face-down cards
    kEmptyColumns,
    kClearedColumns,  // columns with no face-down card but some face up
    kNearlyClear,     // columns with one or two face-down cards
    kInSuitLinks,     // face-up cards on a card they follow in suit
    kNaturalLinks,    // on a card one higher of another suit
    kBreaks,          // on a face-up card they do not follow
    kLongRuns,        // runs of one suit, each its length squared over 13
    kLongestRun,      // the longest run of one suit, over 13
    kKingsAtBase,     // kings lying at the foot of a column
    kKingsBuried,     // face-up kings lying on another card
    kDeepest,         // tens of face-down cards in the deepest column
    kRowsByFaceDown,  // rows left times tens of face-down cards
    kHandValue,       // FairValue, in kValueScale units
    kLearntFeatures
};

using Features = std::array<double, kLearntFeatures>;

Features SeenFeatures(const Position& position);

// The chance that the fair player wins a four-suit game from the table.
double LearntChance(const Position& position);

}  // namespace tarlen::solver
