#pragma once
// The all-seeing solver, which knows the face-down cards and the stock order.
// A short depth-first search over every move comes first: it settles small
// tables, and only it, never cut off and never short of room, proves a deal
// lost. Then a beam goes through the stages between row deals: from each
// position it keeps, a best-first search plays the stage on the useful
// moves, judging each table as the coming row will leave it, and the best
// positions met across all of them go on, after that row, to the next
// stage. The last stage, with nothing left to deal, is searched over every
// move, and then depth first from its best positions. A pass that finds no
// win is followed by a wider and longer one, with nearly equal moves in
// another order, first from the positions it set out from in the stage
// where its best line stalled, then from the deal again; unless nothing in
// it was cut short: then a wider one would search the same again, and the
// rest of the budget goes to the depth-first search over every move, which
// may yet prove the deal lost.
// The searches of a stage run side by side on the threads.

#include <atomic>
#include <cstdint>
#include <vector>

#include "Halt.h"
#include "Position.h"

namespace tarlen::solver {

enum class Verdict { Winnable, Unwinnable, Unknown };

struct Budget {
    double seconds = 10.0;
    uint64_t nodes = UINT64_MAX;
    // Positions remembered by the proving search (2^tableBits); one that
    // outgrows them can still win but no longer proves a deal lost.
    int tableBits = 24;
    // Threads that share the search; the answer is the same with any number.
    int threads = 2;
    // Set from another thread to end the search at once, its answer Unknown.
    const std::atomic<bool>* cancel = nullptr;
};

struct Answer {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> line;  // from the given position to the win
    uint64_t nodes = 0;
    // The best Evaluate() met (before a row, counting what that row adds),
    // a win counting kWinValue.
    int best = 0;
};

constexpr int kWinValue = 1'000'000;

// How promising a position looks: suits out, few face-down cards, long runs
// of one suit, empty columns.
int Evaluate(const Position& position);

Answer Solve(const Position& start, const Budget& budget);

}  // namespace tarlen::solver
