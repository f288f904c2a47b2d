#include "HintPlayer.h"

namespace tarlen::solver {

FairSettings HintSettings() {
    // The whole game's setting: the hint is as strong as the player whose
    // games are measured, and still answers in a fraction of a second
    // (bench/SolverBench.cpp measures it).
    return FairSettings{};
}

FairSettings StrongSettings() {
    // Of the knobs, only the look-ahead bought wins beyond chance (20.5%
    // of deals 1-200 at four suits against 14.5%; on deals 5001-5500,
    // 17.2% against 15.8%), at 7 s a game against 2.6 s; four times as
    // far again won no more.
    FairSettings settings;
    settings.planNodes = 2'000'000;
    return settings;
}

std::optional<Move> SuggestMove(const TableView& view, const SeenTables& met,
                                const FairSettings& settings, const Halt& halt) {
    FairPlayer player(kHintSeed, settings);
    player.SetHalt(halt);
    return player.Choose(view, met);
}

}  // namespace tarlen::solver
