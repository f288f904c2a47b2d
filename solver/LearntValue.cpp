/*
 * Sums features over the columns of a table and turns their weighted sum into a chance through the
 * logistic function. SeenFeatures walks the face-up cards of each column once, cutting them into
 * runs of one suit. LearntChance pairs features and weights by index alone, so the enum and
 * kLearntWeights must keep the same order.
 */
#include "LearntValue.h"

#include <algorithm>
#include <cmath>

#include "FairValue.h"
#include "LearntWeights.h"

namespace tarlen::solver {

Features SeenFeatures(const Position& position) {
    Features f{};
    f[kBias] = 1;
    f[kSuitsOut] = position.suitsOut;
    f[kRowsLeft] = position.stockSize / kRowDealCards;
    int deepest = 0;
    int longest = 0;
    for (const Column& column : position.columns) {
        f[kFaceDown] += column.down / 10.0;
        deepest = std::max<int>(deepest, column.down);
        if (column.Empty()) {
            ++f[kEmptyColumns];
            continue;
        }
        if (column.down == 0) ++f[kClearedColumns];
        if (column.down == 1 || column.down == 2) ++f[kNearlyClear];
        int run = 1;  // cards of one suit down to this one
        // Closes the run that ends here. A run of 5 adds 25/13, about 1.92, so one long run counts
        // for more than several short ones with as many cards.
        auto endRun = [&] {
            f[kLongRuns] += run * run / static_cast<double>(kSuitLength);
            longest = std::max(longest, run);
        };
        for (int i = column.down; i < column.size; ++i) {
            const CardFace card = column.Face(i);
            // The first face-up card has no seen card below it to be linked to, so it can only
            // count as a king.
            if (i == column.down) {
                if (card.Rank == kSuitLength)
                    f[column.down == 0 ? kKingsAtBase : kKingsBuried] += 1;
                continue;
            }
            const CardFace below = column.Face(i - 1);
            const bool follows = card.Rank == below.Rank - 1;
            if (follows && card.Suit == below.Suit) {
                ++f[kInSuitLinks];
                ++run;
                continue;
            }
            endRun();
            run = 1;
            ++f[follows ? kNaturalLinks : kBreaks];
            if (card.Rank == kSuitLength) ++f[kKingsBuried];
        }
        // No later card closes the column's last run, so it is closed here.
        endRun();
    }
    f[kDeepest] = deepest / 10.0;
    f[kLongestRun] = longest / static_cast<double>(kSuitLength);
    f[kRowsByFaceDown] = f[kRowsLeft] * f[kFaceDown];
    f[kHandValue] = FairValue(position) / static_cast<double>(kValueScale);
    return f;
}

double LearntChance(const Position& position) {
    if (position.Won()) return 1;
    const Features f = SeenFeatures(position);
    double logit = 0;
    for (int i = 0; i < kLearntFeatures; ++i) logit += kLearntWeights[i] * f[i];
    return 1.0 / (1.0 + std::exp(-logit));
}

}  // namespace tarlen::solver
