#include "RandomGame.h"

#include <random>

#include "Engine.h"
#include "Headless.h"
#include "SaveGame.h"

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

}  // namespace tarlen::test
