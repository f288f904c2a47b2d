#include "SolverLink.h"

#include "EngineLink.h"
#include "GameCore.h"
#include "GameLink.h"
#include "HintPlayer.h"
#include "Shuffle.h"

using namespace tarlen::solver;

HintSearch SolverHintSearch() {
    return [](const tarlen::TEngine& engine) -> HintJob {
        // Taken here, on the window's thread: a view holds no hidden card,
        // and the tables met are hashes of views.
        TableView view = ViewOf(engine);
        SeenTables met = TablesOfGame(engine);
        return [view = std::move(view), met = std::move(met)](const std::atomic<bool>& cancelled) {
            return ToHintMove(
                SuggestMove(view, met, HintSettings(), Halt(kHintSeconds, &cancelled)));
        };
    };
}

Budget WinnableBudget(uint64_t nodes) {
    Budget budget;
    budget.nodes = nodes;
    budget.seconds = 120;  // only a guard: the positions run out long before
    // Room for every position the budget allows, and no more: the search
    // runs beside the game, which should not grow by the solver's default.
    budget.tableBits = nodes <= (uint64_t{3} << 20) ? 22 : budget.tableBits;
    return budget;
}

Budget WinCheckBudget() {
    Budget budget;
    budget.nodes = kWinCheckNodes;
    budget.seconds = kWinCheckSeconds;
    budget.tableBits = kWinCheckTableBits;
    return budget;
}

DealJudge SolverDealJudge(uint64_t nodes) {
    return [nodes](uint32_t number, int suits, const std::atomic<bool>& stop) {
        tarlen::TGameCore game;  // a game of its own on the judging thread
        game.Deal(tarlen::ShuffledDeal(number), suits);
        Budget budget = WinnableBudget(nodes);
        budget.cancel = &stop;
        return Solve(PositionOf(game), budget).verdict == Verdict::Winnable;
    };
}
