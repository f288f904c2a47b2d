#include "FairValue.h"

#include <cmath>

#include "Model.h"
#include "ValueWeights.h"

namespace tarlen::solver {

namespace {

// The look-ahead's weights, set by hand: they steer it toward turning cards
// over and long runs of one suit. Weights fitted feature by feature to the
// outcome of games steered it much worse (they learn how far a game has
// gone more than what makes it go well), so the fit only turns this value
// and the rows left into a chance (ValueWeights.h).
constexpr int kEmptyColumnValue = 60;
constexpr int kFaceDownCost = 130;
// A column with few face-down cards left is near to becoming empty: the
// fewer there are, the more they cost.
constexpr int kClearSoon = 6;
constexpr int kNearlyClearCost = 30;
constexpr RunWeights kRunWeights{.inSuit = 40, .step = 20, .natural = 2, .breakCost = 4};

// What a run of thirteen lying on a card it does not follow is worth.
constexpr int CompleteRunWorth(const RunWeights& weights) {
    int worth = weights.breakCost;
    for (int run = 1; run < kSuitLength; ++run) worth += weights.inSuit + weights.step * run;
    return worth;
}
// A suit out is worth more than the run it was wherever that lay, or the
// look-ahead would rather keep a complete suit on the table, and with
// nothing else to do would find no move at all.
constexpr int kSuitOutValue = 2100;
static_assert(kSuitOutValue > CompleteRunWorth(kRunWeights));

// The rows left weigh more with fewer suits than the four-suit fit gives
// them: with one or two suits nearly every game can be won by patient play,
// and a row dealt while moves remain buries cards that could have been
// freed (set by trial: at one suit, 3 lost 5 of deals 1-60 where the
// fitted weight lost 9; at two suits it won 19 of deals 1-30 where that
// won 16).
constexpr double kChancePerRowFewerSuits = 3.0;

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

double WinChance(const Position& position, int suits) {
    if (position.Won()) return 1;
    const double perRow = suits == kFourSuits ? kChancePerRow : kChancePerRowFewerSuits;
    const double logit = kChanceBias +
                         kChancePerValue * FairValue(position) / static_cast<double>(kValueScale) +
                         perRow * (position.stockSize / kRowDealCards);
    return 1.0 / (1.0 + std::exp(-logit));
}

}  // namespace tarlen::solver
