#pragma once
// A game lost at a known move, by construction. Six suits are out; hearts
// and clubs are left, and every column's top card waits for a card that
// lies face down (two queens, two tens, two eights, the threes), so the
// only way on is an empty column. Column 10 is empty: a king put there
// frees a face-down card and the game unwinds to a win. Moves 1-3 shift
// the king of hearts between the empty columns, which changes nothing;
// move 4 puts the two and ace of clubs in the last empty column, and no
// column can ever be emptied again: the game is lost. Moves 5 and 6 shift
// the ace between the two twos, all that is left to do.

#include <string>
#include <vector>

#include "Engine.h"
#include "TableText.h"

namespace tarlen::test {

constexpr int kLosingMove = 4;
constexpr int kLostGameMoves = 6;

struct ColumnMove {
    int from;  // column 1..10
    int to;
    int count;
};

inline const std::vector<ColumnMove> kLostGame = {
    {2, 10, 1}, {10, 2, 1}, {2, 10, 1}, {9, 2, 2}, {2, 9, 1}, {9, 2, 1},
};

// The table before move 1, with `played` of the game's moves made; the
// table after move 4 when `fromTheLoss`, its later moves then made.
inline void PlayLostGame(TEngine& engine, int played = kLostGameMoves, bool fromTheLoss = false) {
    std::vector<std::string> columns = {
        "[AH] KC", "KH",      "[QC] JH",
        "[QH] JC", "[TC] 9H", "[TH] 9C",
        "[8C] 7H", "[8H] 7C", "[6C] [5C] [4C] [3C] [3H] [4H] [5H] [6H] 2H 2C AC",
        ""};
    size_t first = 0;
    if (fromTheLoss) {
        columns[1] = "2C AC";
        columns[8] = "[6C] [5C] [4C] [3C] [3H] [4H] [5H] [6H] 2H";
        columns[9] = "KH";
        first = kLosingMove;
    }
    PrepareTable(engine, columns, 0, "SSDDHC");
    for (size_t i = first; i < static_cast<size_t>(played); ++i) {
        const ColumnMove& move = kLostGame[i];
        const int start = static_cast<int>(engine.Piles()[move.from].size()) - move.count;
        engine.MoveColumn(kColumnMove, move.to, move.from, start, MoveMode::Play);
    }
}

}  // namespace tarlen::test
