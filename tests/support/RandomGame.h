#pragma once
// A long game played at random on a headless table, as saved-game bytes: for
// benchmarks of reading and replaying saved games; and the legal drops a
// random player picks from.

#include <cstdint>
#include <vector>

#include "Engine.h"
#include "KeptGame.h"

namespace tarlen::test {

struct Drop {
    int column, index;
    TDropTarget target;
};

// Every run of face-up cards that may go somewhere, with each place it may go.
inline std::vector<Drop> LegalDrops(const TEngine& engine) {
    std::vector<Drop> drops;
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& column = engine.Piles()[static_cast<size_t>(c)];
        for (int i = 0; i < static_cast<int>(column.size()); ++i)
            if (column[static_cast<size_t>(i)].FaceUp())
                for (const TDropTarget& target : engine.FindTargets(c, i))
                    drops.push_back({c, i, target});
    }
    return drops;
}

// Random legal moves and row deals until `moves` are made or the table is
// stuck, from the deal shuffled with `dealSeed`.
std::vector<uint8_t> RandomSavedGame(int moves, uint32_t dealSeed, uint32_t playSeed);

// A game of `moves` moves made quickly at any length: after the first, one
// card goes to and fro between two columns whose top cards are of one rank.
// The last `undone` of them are then undone, waiting for redo.
KeptGame ToAndFroGame(size_t moves, size_t undone = 0);

}  // namespace tarlen::test
