#include "RandomGame.h"

#include <random>
#include <utility>

#include "Engine.h"
#include "Headless.h"
#include "SaveGame.h"
#include "Shuffle.h"

namespace tarlen::test {

std::vector<uint8_t> RandomSavedGame(int moves, uint32_t dealSeed, uint32_t playSeed) {
    HeadlessTable<> table;
    TEngine& engine = table.engine;
    engine.DealNumbered(dealSeed);
    std::mt19937 random(playSeed);
    while (engine.MoveCount() < moves) {
        const std::vector<Drop> drops = LegalDrops(engine);
        const bool canDeal = !engine.Piles()[kStock].empty();
        if (canDeal && (drops.empty() || random() % 30 == 0)) {
            engine.Card1Click();
        } else if (!drops.empty()) {
            const Drop& drop = drops[random() % drops.size()];
            const int pile = drop.target.Pile;
            engine.MoveColumn(pile > kLastColumn ? kSuitRemoval : kColumnMove, pile, drop.column,
                              drop.index, MoveMode::Play);
        } else {
            break;
        }
    }
    return EncodeSavedGame(SavedGameOf(engine));
}

KeptGame ToAndFroGame(size_t moves, size_t undone) {
    for (uint32_t number = kFirstDealNumber;; ++number) {
        HeadlessTable<> table;
        TEngine& engine = table.engine;
        engine.DealNumbered(number);
        const auto top = [&](int c) { return engine.Piles()[static_cast<size_t>(c)].back().Rank; };
        for (int a = kFirstColumn; a <= kLastColumn; ++a)
            for (int b = a + 1; b <= kLastColumn; ++b)
                for (int c = kFirstColumn; c <= kLastColumn; ++c) {
                    if (c == a || c == b || top(a) != top(b) || top(c) != top(a) - 1) continue;
                    int from = c, to = a;
                    while (engine.History().size() < moves) {
                        const int start = static_cast<int>(engine.Piles()[from].size()) - 1;
                        engine.MoveColumn(kColumnMove, to, from, start, MoveMode::Play);
                        from = std::exchange(to, from == c ? b : from);
                    }
                    for (size_t i = 0; i < undone; ++i) engine.UndoMov();
                    return KeptGameOf(engine, KeptCount::Played);
                }
    }
}

}  // namespace tarlen::test
