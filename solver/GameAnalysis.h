#pragma once
// The analysis of a game: the all-seeing solver goes back through the
// game's own history for the last table from which a win was still
// possible. Table k is the one after the game's first k moves (table 0 the
// deal, or the table the game was set up on). Once a table can be won, so
// can every earlier one (the game's own moves lead from it to the later
// table), and once a table is lost, so is every later one: the history is
// a run of winnable tables and then a run of lost ones, and the move that
// crosses over lost the game. The search bisects the history with the
// judge, each probe within positions of its own, and takes every answer
// as far as it reaches: a win from table k that the game itself followed
// for a while is a win from those later tables too.

#include <atomic>
#include <cstdint>
#include <vector>

#include "GameCore.h"
#include "Position.h"

namespace tarlen::solver {

enum class HistoryVerdict {
    StillWinnable,  // the table as it stands can still be won
    LostAt,         // move `lostAt` lost the game
    NeverWinnable,  // the deal could never be won
    Unknown,        // the positions ran out before the crossing was proven
};

struct AnalysisBudget {
    // Positions for one look at one table: enough that a winnable table
    // is rarely missed, so that a bisection seldom goes astray.
    uint64_t probeNodes = 3'000'000;
    // Positions for the whole analysis; the answer depends on them alone.
    uint64_t nodes = 24'000'000;
    double seconds = 60;  // only a guard, on a machine far slower than any measured
    int threads = 2;
    int tableBits = 22;
    const std::atomic<bool>* cancel = nullptr;
};

struct HistoryAnalysis {
    HistoryVerdict verdict = HistoryVerdict::Unknown;
    int moves = 0;   // in the game's history
    int lostAt = 0;  // LostAt: the losing move, 1..moves
    // What was proven: the last table known winnable (-1: none), and the
    // first known lost (moves + 1: none). For LostAt they are lostAt - 1
    // and lostAt; for Unknown some tables between them were not decided.
    int lastWinnable = -1;
    int firstLost = 0;
    // A win from table `lastWinnable`, when there is one.
    std::vector<Move> line;
    uint64_t nodes = 0;      // positions searched in all
    bool cancelled = false;  // told to stop: nothing proven counts
};

// The tables of `game`'s history, from table 0 to the table as it stands.
std::vector<Position> HistoryTables(const TGameCore& game);

HistoryAnalysis AnalyseHistory(const std::vector<Position>& tables,
                               const AnalysisBudget& budget = {});
inline HistoryAnalysis AnalyseGame(const TGameCore& game, const AnalysisBudget& budget = {}) {
    return AnalyseHistory(HistoryTables(game), budget);
}

// `game` taken back to its table `moves` (the later moves wait for redo,
// the next one last) and `line` played on from there, as a saved game
// holds it; false, the game as it was left there, when the game refused a
// move of the line or the line did not win.
bool PlayLineFrom(TGameCore& game, int moves, const std::vector<Move>& line);

}  // namespace tarlen::solver
