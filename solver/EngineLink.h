#pragma once
// Where the solver meets the engine, for the window and its tests: a table
// without a screen, and the solver's view of the engine's game, its moves
// played through the engine's own MoveColumn so that the window sees them.
// The solver itself, its tool and the saved-game check play on the game
// core alone (GameLink.h).

#include "Engine.h"
#include "FairPlayer.h"
#include "GameLink.h"
#include "Headless.h"
#include "Position.h"
#include "SaveGame.h"

namespace tarlen::solver {

// A game on a table without a screen.
using Table = HeadlessTable<>;

// Deals a saved game and replays its moves.
void LoadSaved(Table& table, const SavedGame& game);

// The engine's game as the solver and the fair player see it.
inline Position PositionOf(const TEngine& engine) { return PositionOf(engine.Core()); }
inline TableView ViewOf(const TEngine& engine) { return ViewOf(engine.Core()); }
inline SeenTables TablesOfGame(const TEngine& engine) { return TablesOfGame(engine.Core()); }

// Plays `move` as the player would; false when the engine refused it.
bool PlayMove(TEngine& engine, const Move& move);

}  // namespace tarlen::solver
