#pragma once
// The hint: the fair player's move on the table a player has before him, at
// the setting of the games `tarlen-solve --play` measures. The same table in
// the same game always gets the same hint.

#include <cstdint>
#include <optional>

#include "FairPlayer.h"

namespace tarlen::solver {

// The fair player's draws of the unseen cards start from this.
constexpr uint32_t kHintSeed = 1;

FairSettings HintSettings();

// The stronger player of `tarlen-solve --strength` and the demonstration:
// it looks further for its lines, at several times the hint's time a game.
FairSettings StrongSettings();

// The move to suggest on `view` in a game that has met the tables `met`
// (TablesOfGame), or nothing when no move helps and no row can be dealt.
// Past `halt` it suggests what it has seen by then.
std::optional<Move> SuggestMove(const TableView& view, const SeenTables& met,
                                const FairSettings& settings = HintSettings(),
                                const Halt& halt = {});

}  // namespace tarlen::solver
