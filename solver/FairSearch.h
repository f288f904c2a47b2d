#pragma once
// The fair player's look-ahead. It searches the moves whose outcome a player
// can know: runs moved between face-up cards. What a move turns over is
// unknown until it is played, so later in the same line nothing goes onto
// that card nor leaves its column.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Halt.h"
#include "Position.h"

namespace tarlen::solver {

// The tables met in a game so far, each by its seen-only Hash. A player who
// never undoes and never goes back to one of them cannot go round in circles.
using SeenTables = std::unordered_set<uint64_t>;

struct Plan {
    std::vector<Move> moves;
    int value = 0;  // FairValue where the moves lead
};

// The best lines from `table` within `nodes` positions that end on a better
// table than it, at most `count` of them, each with another first move,
// best first. The face-down cards and the stock of `table` are never read,
// nor is a card a line turns over, so any cards there give the same lines.
// No line goes through a table of `met`. Once `halt` is reached, the
// lines found so far.
std::vector<Plan> BestPlans(const Position& table, uint64_t nodes, size_t count,
                            const SeenTables& met = {}, const Halt& halt = {});

// The moves of `plan` up to and including the first that turns a card over:
// as far as a player can follow it before looking again.
std::vector<Move> KnownPart(const Position& table, const Plan& plan);

}  // namespace tarlen::solver
