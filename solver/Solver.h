#pragma once
// The all-seeing solver, which knows the face-down cards and the stock order.
// It searches stage by stage, a stage being the play between two row deals:
// a best-first search over the useful moves of a stage finds its most
// promising end positions, and the search deals from each in turn. When that
// finds no win, a best-first search over every move, row deals included,
// runs on; only its running out of positions proves a deal lost. No search
// enters a position (up to column order and twin cards) twice.

#include <chrono>
#include <cstdint>
#include <vector>

#include "Position.h"

namespace tarlen::solver {

enum class Verdict { Winnable, Unwinnable, Unknown };

struct Budget {
    double seconds = 10.0;
    uint64_t nodes = UINT64_MAX;
    // Positions remembered by the proving search (2^tableBits); one that
    // outgrows them can still win but no longer proves a deal lost.
    int tableBits = 22;
};

struct Answer {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> line;  // from the given position to the win
    uint64_t nodes = 0;
    // The best Evaluate() met, a win counting kWinValue.
    int best = 0;
};

constexpr int kWinValue = 1'000'000;

// How promising a position looks: suits out, few face-down cards, long runs
// of one suit, empty columns.
int Evaluate(const Position& position);

Answer Solve(const Position& start, const Budget& budget);

}  // namespace tarlen::solver
