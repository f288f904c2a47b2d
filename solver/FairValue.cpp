#include "FairValue.h"

#include <cmath>

#include "ValueWeights.h"

namespace tarlen::solver {

namespace {

// The look-ahead's weights, set by hand: they steer it toward turning cards
// over and long runs of one suit. Weights fitted feature by feature to the
// outcome of games steered it much worse (they learn how far a game has
// gone more than what makes it go well), so the fit only turns this value
// and the rows left into a chance (ValueWeights.h).
constexpr int kSuitOutValue = 2000;  // more than the run it was
constexpr int kEmptyColumnValue = 60;
constexpr int kFaceDownCost = 130;
// A column with few face-down cards left is near to becoming empty: the
// fewer there are, the more they cost.
constexpr int kClearSoon = 6;
constexpr int kNearlyClearCost = 30;
constexpr RunWeights kRunWeights{.inSuit = 40, .step = 20, .natural = 2, .breakCost = 4};

}  // namespace

int ColumnWorth(const Column& column) {
    if (column.Empty()) return kEmptyColumnValue;
    int value = FaceUpWorth(column, kRunWeights) - kFaceDownCost * column.down;
    if (column.down > 0 && column.down < kClearSoon)
        value -= kNearlyClearCost * (kClearSoon - column.down);
    return value;
}

int TableWorth(int suitsOut) { return suitsOut * kSuitOutValue; }

int FairValue(const Position& position) {
    int value = TableWorth(position.suitsOut);
    for (const Column& column : position.columns) value += ColumnWorth(column);
    return value;
}

double WinChance(const Position& position) {
    if (position.Won()) return 1;
    const double logit = kChanceBias +
                         kChancePerValue * FairValue(position) / static_cast<double>(kValueScale) +
                         kChancePerRow * (position.stockSize / kRowDealCards);
    return 1.0 / (1.0 + std::exp(-logit));
}

}  // namespace tarlen::solver
