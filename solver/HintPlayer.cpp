#include "HintPlayer.h"

namespace tarlen::solver {

FairSettings HintSettings() { return {}; }

std::optional<Move> SuggestMove(const TableView& view, const SeenTables& met,
                                const FairSettings& settings) {
    return FairPlayer(kHintSeed, settings).Choose(view, met);
}

}  // namespace tarlen::solver
