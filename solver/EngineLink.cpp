#include "EngineLink.h"

namespace tarlen::solver {

void LoadSaved(Table& table, const SavedGame& game) {
    if (table.engine.LoadGame(game)) ReplaySavedGame(table.engine);
}

bool PlayMove(TEngine& engine, const Move& move) {
    const std::optional<TMoveCall> call = CallOf(engine.Piles(), move);
    return call &&
           engine.MoveColumn(call->MoveType, call->ToPile, call->FromPile, call->Start, call->Mode);
}

}  // namespace tarlen::solver
