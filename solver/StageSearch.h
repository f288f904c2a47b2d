#pragma once
// The searches the all-seeing solver is made of: a depth-first search over
// every move, and a best-first search of one stage between row deals, with
// the keeper of the best positions a stage meets.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "Position.h"
#include "SeenSet.h"
#include "Solver.h"

namespace tarlen::solver {

// a + b and a * b, or UINT64_MAX, which stands for no bound, where that
// overflows.
inline uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}
inline uint64_t SaturatingTimes(uint64_t a, uint64_t b) {
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

enum class Outcome { Won, Exhausted, Stopped };

// The best positions met in one stage of the search, each with its line
// from the solver's start; one of each position, best first.
class Keeper {
public:
    explicit Keeper(size_t size) : size_(size) {}

    struct Kept {
        int score;
        uint64_t hash;
        Position position;
        std::vector<Move> line;
    };

    void Offer(int score, uint64_t hash, const Position& position, const std::vector<Move>& prefix,
               const std::vector<Move>& line) {
        if (!Wants(score, hash)) return;
        Kept kept{score, hash, position, prefix};
        kept.line.insert(kept.line.end(), line.begin(), line.end());
        Insert(std::move(kept));
    }
    void Take(Kept&& kept) {
        if (Wants(kept.score, kept.hash)) Insert(std::move(kept));
    }
    std::vector<Kept>& All() { return kept_; }
    size_t Size() const { return size_; }
    // As many kept as there is room for: a position may have been turned away.
    bool Full() const { return size_ > 0 && kept_.size() == size_; }

private:
    bool Wants(int score, uint64_t hash) const {
        // Positions of equal value are mostly the same play in another
        // order; one of each value keeps the beam wide.
        for (const Kept& kept : kept_)
            if (kept.hash == hash || kept.score == score) return false;
        if (kept_.size() < size_) return true;
        return !kept_.empty() && score > kept_.back().score;
    }
    void Insert(Kept&& kept) {
        if (kept_.size() == size_) kept_.pop_back();
        const auto at = std::upper_bound(kept_.begin(), kept_.end(), kept.score,
                                         [](int s, const Kept& k) { return s > k.score; });
        kept_.insert(at, std::move(kept));
    }

    size_t size_;
    std::vector<Kept> kept_;
};

// The searches of one thread. Both keep the position, its hash and its
// value up to date move by move: the depth-first one tries the moves of each
// position best first, a row deal only when nothing else is left; the
// best-first one plays one stage.
class Search {
public:
    // Within `budget`'s positions and room, until `halt`.
    Search(const Budget& budget, const Halt& halt)
        : budget_(budget), seen_(budget.tableBits), halt_(halt) {}

    // A depth-first search from `start` over every move until a win, the end
    // of what can be reached, or `cap` positions.
    Outcome Explore(const Position& start, uint64_t cap);

    // A best-first search of one stage (no row deal) from `start`, over the
    // useful moves (every move with `allMoves`), cut off after `cap`
    // positions; the best positions met go to `keeper`. Stopped also when
    // it had no room for a position it met.
    Outcome Stage(const Position& start, uint64_t cap, uint32_t seed, Keeper& keeper,
                  const std::vector<Move>& prefix, bool allMoves = false);

    // The line from the start to the win.
    const std::vector<Move>& Line() const { return line_; }
    uint64_t Nodes() const { return nodes_; }
    // The best value met since the last call.
    int TakeBest() { return std::exchange(best_, INT_MIN); }
    // The budget's positions, its time or its cancel ran out.
    bool OutOfBudget() const { return outOfBudget_; }
    bool Overflowed() const { return seen_.Overflowed(); }

private:
    struct Child {
        Move move;
        int score;
    };
    struct Undo {
        Played played;
        uint64_t hashFrom, hashTo;
        int valueFrom, valueTo;
    };
    struct Frame {
        std::vector<Child> children;
        size_t next = 0;
        Undo undo{};  // of the move that led here
    };
    // A position of a stage is kept packed in `packed_` from `at` on: the
    // suits put out and the columns card by card (the stock does not change
    // within a stage).
    struct StageNode {
        uint32_t parent;
        Move move;
        uint32_t at;
    };
    uint32_t Pack();
    void Unpack(uint32_t at);
    void PathTo(uint32_t node, std::vector<Move>& path) const;

    // Sets out from `start` with nothing seen but it, for a search of at
    // most `cap` positions; gives the count of positions at which it stops.
    uint64_t Begin(const Position& start, uint64_t cap);
    void Refresh(int c);
    uint64_t HashNow() const;
    int ValueNow() const;
    Undo Apply(const Move& move);
    void Revert(const Undo& undo);
    bool Spent(uint64_t stop);
    // Fills `frame` with the new positions one move away, best first; true
    // when one of the moves wins (it is then played and on the line).
    bool Expand(Frame& frame);

    const Budget budget_;
    SeenSet seen_;
    Halt halt_;
    Position position_;
    std::array<uint64_t, kColumns> hash_{};
    // Each column's value as the coming row will leave it (within a stage
    // before a row deal) or as it stands.
    std::array<int, kColumns> value_{};
    bool valueAfterDeal_ = false;
    std::vector<Frame> frames_;
    std::vector<StageNode> stageNodes_;
    std::vector<uint8_t> packed_;
    std::vector<Move> moves_;
    std::vector<Move> line_;
    uint64_t nodes_ = 0;
    uint64_t checks_ = 0;
    int best_ = INT_MIN;
    bool outOfBudget_ = false;
};

}  // namespace tarlen::solver
