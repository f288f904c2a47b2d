#include "HintPlayer.h"

namespace tarlen::solver {

FairSettings HintSettings() {
    // A third of a game's look-ahead and fewer tables to judge on, so that the
    // window answers at once (bench/SolverBench.cpp measures it).
    FairSettings settings;
    settings.planNodes = 150'000;
    settings.samples = 6;
    settings.rolloutNodes = 2000;
    settings.lastNodes = 3000;
    return settings;
}

std::optional<Move> SuggestMove(const TableView& view, const SeenTables& met,
                                const FairSettings& settings) {
    return FairPlayer(kHintSeed, settings).Choose(view, met);
}

}  // namespace tarlen::solver
