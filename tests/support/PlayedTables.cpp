#include "PlayedTables.h"

#include "EngineLink.h"
#include "FairPlayer.h"

namespace tarlen::test {

std::vector<solver::Position> PlayedTables(uint32_t first, int deals, int every, int suits) {
    // Quick and weak: its games silt up as a player's lost games do.
    solver::FairSettings quick;
    quick.planNodes = 20'000;
    quick.candidates = 3;
    quick.samples = 2;
    quick.rolloutNodes = 500;
    quick.lastNodes = 500;
    std::vector<solver::Position> tables;
    for (uint32_t number = first; number < first + static_cast<uint32_t>(deals); ++number) {
        solver::Table table;
        table.engine.SetSuits(suits);
        table.engine.DealNumbered(number);
        solver::FairPlayer player(number, quick);
        int moves = 0;
        solver::PlayFair(table, player, solver::kMaxFairMoves, [&](const TEngine& engine) {
            if (++moves % every == 0 && !engine.CheckGame())
                tables.push_back(solver::PositionOf(engine));
        });
    }
    return tables;
}

}  // namespace tarlen::test
