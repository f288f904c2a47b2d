#pragma once
// The fair player: it sees the table as a player does and never undoes. Each
// turn it deals the unseen cards at random many times, in agreement with all
// it has seen, tries every move on each such table with a short all-seeing
// search, and plays the move that did best across them.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <unordered_set>
#include <vector>

#include "EngineLink.h"
#include "Position.h"

namespace tarlen::solver {

// What a player sees of a column: how many cards lie face down, and the
// face-up cards bottom first. A face-down card has no identity here at all.
struct SeenColumn {
    int down = 0;
    std::vector<Code> up;
};

struct TableView {
    std::array<SeenColumn, kColumns> columns;
    int stockCards = 0;         // how many, not which
    std::vector<int> suitsOut;  // the suit of each complete suit put out
};

TableView ViewOf(const TEngine& engine);

struct FairSettings {
    int samples = 8;            // tables dealt from the unseen cards per turn
    uint64_t probeNodes = 200;  // search per move and table
};

class FairPlayer {
public:
    FairPlayer(uint32_t seed, FairSettings settings = {});

    // The move to play, or nothing when there is none that does not bring
    // back a table already seen in this game.
    std::optional<Move> Choose(const TableView& view);

private:
    // A table agreeing with `view`, its unseen cards in a random order.
    Position Sample(const TableView& view);

    std::mt19937 random_;
    FairSettings settings_;
    std::unordered_set<uint64_t> seen_;  // tables met in this game, as seen
};

struct FairGame {
    bool won = false;
    int moves = 0;
};

// A game this long goes round in circles: it is given up as lost.
constexpr int kMaxFairMoves = 1000;

// Lets `player` play the game on `table` to a win or until it has no move
// left or `maxMoves` are made.
FairGame PlayFair(Table& table, FairPlayer& player, int maxMoves = kMaxFairMoves);

}  // namespace tarlen::solver
