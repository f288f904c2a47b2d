#include "PlayedTables.h"

#include <array>

#include "FairPlayer.h"
#include "GameLink.h"
#include "Shuffle.h"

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
        TGameCore game;
        game.Deal(ShuffledDeal(number), suits);
        solver::FairPlayer player(number, quick);
        int moves = 0;
        solver::PlayFair(game, player, solver::kMaxFairMoves, [&](const TGameCore& played) {
            if (++moves % every == 0 && !played.CheckGame())
                tables.push_back(solver::PositionOf(played));
        });
    }
    return tables;
}

SavedGame StarvedGame() {
    SavedGame game;
    game.DealOrder = ShuffledDeal(533888497);
    const std::vector<std::array<uint8_t, 4>> moves = {
        {1, 6, 7, 1},  {1, 9, 3, 1},  {1, 10, 9, 1}, {1, 7, 5, 2}, {1, 6, 7, 1}, {3, 0, 0, 50},
        {1, 10, 7, 1}, {1, 9, 2, 1},  {3, 0, 0, 40}, {1, 4, 1, 1}, {1, 4, 8, 1}, {1, 4, 5, 1},
        {1, 10, 6, 1}, {1, 2, 9, 1},  {1, 4, 8, 1},  {1, 1, 3, 1}, {1, 2, 1, 1}, {1, 8, 5, 2},
        {1, 10, 2, 1}, {3, 0, 0, 30}, {1, 2, 5, 1},  {1, 1, 3, 1}, {1, 1, 4, 1}, {1, 1, 7, 1},
        {1, 1, 8, 1},  {1, 7, 1, 2},  {1, 10, 5, 1}, {1, 2, 1, 1}, {1, 2, 8, 1}, {1, 2, 3, 1},
        {1, 2, 4, 1},  {1, 3, 4, 2},  {1, 3, 1, 1},  {1, 3, 8, 1}, {1, 3, 9, 1}, {1, 8, 3, 4},
        {1, 3, 6, 5},  {1, 3, 9, 2},  {1, 9, 6, 1}};
    for (const auto& [type, from, to, count] : moves)
        game.Moves.push_back({type, from, to, count, 0});
    return game;
}

}  // namespace tarlen::test
