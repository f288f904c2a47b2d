#include "RandomGame.h"

#include <random>

#include "Engine.h"
#include "Headless.h"
#include "SaveGame.h"

namespace tarlen::test {

std::vector<uint8_t> RandomSavedGame(int moves, uint32_t dealSeed, uint32_t playSeed) {
    HeadlessWindow window;
    TEngine engine(window);
    engine.SaverOff = true;
    engine.NeedLayout = true;
    engine.ShuffleDeck(dealSeed);
    engine.DealMode = 1;
    engine.InitCard();
    std::mt19937 random(playSeed);
    while (engine.MoveCount < moves) {
        struct Drop {
            int column, index, pile;
        };
        std::vector<Drop> drops;
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            for (int i = 0; i < static_cast<int>(engine.Piles[static_cast<size_t>(c)].size()); ++i)
                if (window.Card(engine.Piles[static_cast<size_t>(c)][static_cast<size_t>(i)].Number)
                        .movable)
                    for (const TDropTarget& target : engine.FindTargets(c, i))
                        drops.push_back({c, i, target.Pile});
        const bool canDeal = !engine.Piles[kStock].empty();
        if (canDeal && (drops.empty() || random() % 30 == 0)) {
            engine.Card1Click();
        } else if (!drops.empty()) {
            const Drop& drop = drops[random() % drops.size()];
            engine.MoveColumn(drop.pile > kLastColumn ? 2 : 1, drop.pile, drop.column, drop.index,
                              MoveMode::Play);
        } else {
            break;
        }
    }
    return EncodeSavedGame(SavedGameOf(engine));
}

}  // namespace tarlen::test
