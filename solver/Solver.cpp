#include "Solver.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <queue>
#include <utility>

namespace tarlen::solver {

namespace {

// Open addressing on 64-bit hashes; 0 marks a free place.
class SeenSet {
public:
    explicit SeenSet(int bits) : keys_(size_t{1} << bits, 0), mask_((size_t{1} << bits) - 1) {}

    // False when the position was seen before. When the set is too full to
    // take more, the position counts as new and `Overflowed` turns true.
    bool Insert(uint64_t key) {
        if (key == 0) key = 1;
        size_t at = key & mask_;
        while (keys_[at] != 0) {
            if (keys_[at] == key) return false;
            at = (at + 1) & mask_;
        }
        if (count_ * 4 >= keys_.size() * 3) {
            overflowed_ = true;
            return true;
        }
        keys_[at] = key;
        ++count_;
        return true;
    }
    bool Overflowed() const { return overflowed_; }

private:
    std::vector<uint64_t> keys_;
    size_t mask_;
    size_t count_ = 0;
    bool overflowed_ = false;
};

// A position reached in the search, known by the move that led to it from
// its parent; positions are rebuilt by replaying the moves from the start.
struct Node {
    uint32_t parent;
    Move move;
};

struct Open {
    int score;
    uint32_t node;
    bool operator<(const Open& other) const {
        // The best score first; among equals the newest, which keeps a line going.
        return score != other.score ? score < other.score : node < other.node;
    }
};

// Weights of Evaluate.
constexpr int kSuitOutValue = 1000;
constexpr int kEmptyColumnValue = 60;
constexpr int kFaceDownCost = 40;
constexpr int kInSuitValue = 12;
constexpr int kNaturalValue = 4;  // a card on one rank higher of another suit

// The staged search: positions kept at the end of each stage, and the
// positions met in a stage's search (four times as many in the last).
constexpr int kKeptPerStage = 3;
constexpr uint64_t kStageNodes = 150'000;
constexpr int kStageTableBits = 20;

constexpr uint32_t kNoParent = UINT32_MAX;
constexpr size_t kMaxNodes = size_t{1} << 26;

using Clock = std::chrono::steady_clock;

// Keeps `candidate` among the best `keep` of `top` (worst first). Positions
// of equal score are mostly the same play in another order, so one of each
// score is kept: the others would only repeat its search.
void KeepBest(std::vector<Open>& top, int keep, const Open& candidate) {
    const int size = static_cast<int>(top.size());
    if (keep == 0 || (size == keep && candidate.score <= top.front().score)) return;
    for (const Open& kept : top)
        if (kept.score == candidate.score) return;
    if (size == keep) top.erase(top.begin());
    const auto at =
        std::upper_bound(top.begin(), top.end(), candidate,
                         [](const Open& a, const Open& b) { return a.score < b.score; });
    top.insert(at, candidate);
}

// One best-first search from one position.
struct Found {
    bool won = false;
    bool exhausted = false;               // every position reachable was met
    std::vector<Move> line;               // to the win
    std::vector<std::vector<Move>> best;  // to the best positions met, best first
};

class Search {
public:
    Search(const Budget& budget)
        : budget_(budget),
          deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(budget.seconds))) {}

    bool OutOfTime() const { return outOfTime_; }
    uint64_t Nodes() const { return nodes_; }
    int Best() const { return best_; }

    Found Run(const Position& start, bool withDeals, bool usefulOnly, uint64_t cap, int keep,
              int tableBits);
    bool Staged(const Position& start, std::vector<Move>& line);

private:
    bool Spent() {
        if (nodes_ >= budget_.nodes)
            outOfTime_ = true;
        else if ((++checks_ & 15) == 0 && Clock::now() >= deadline_)
            outOfTime_ = true;
        return outOfTime_;
    }
    Budget budget_;
    Clock::time_point deadline_;
    uint64_t nodes_ = 0;
    uint64_t checks_ = 0;
    int best_ = INT32_MIN;
    bool outOfTime_ = false;
};

Found Search::Run(const Position& start, bool withDeals, bool usefulOnly, uint64_t cap, int keep,
                  int tableBits) {
    Found found;
    SeenSet seen(tableBits);
    seen.Insert(Hash(start));
    std::vector<Node> nodes{{kNoParent, {}}};
    std::priority_queue<Open> open;
    const int startScore = Evaluate(start);
    best_ = std::max(best_, startScore);
    open.push({startScore, 0});
    std::vector<Open> top;  // the best `keep`, worst first
    KeepBest(top, keep, {startScore, 0});
    std::vector<Move> moves;
    std::vector<Move> path;
    Position position;
    const uint64_t stop = cap > UINT64_MAX - nodes_ ? UINT64_MAX : nodes_ + cap;

    auto pathTo = [&nodes](uint32_t at) {
        std::vector<Move> line;
        for (uint32_t n = at; n != 0; n = nodes[n].parent) line.push_back(nodes[n].move);
        std::reverse(line.begin(), line.end());
        return line;
    };
    while (!open.empty() && nodes_ < stop && !Spent()) {
        const uint32_t at = open.top().node;
        open.pop();
        path = pathTo(at);
        position = start;
        for (const Move& move : path) Make(position, move);

        moves.clear();
        LegalMoves(position, moves, usefulOnly);
        for (const Move& move : moves) {
            if (!withDeals && move.kind == MoveKind::Deal) continue;
            const Played played = Make(position, move);
            ++nodes_;
            if (position.Won()) {
                found.won = true;
                found.line = path;
                found.line.push_back(move);
                best_ = kWinValue;
                return found;
            }
            if (seen.Insert(Hash(position)) && nodes.size() < kMaxNodes) {
                const int score = Evaluate(position);
                best_ = std::max(best_, score);
                nodes.push_back({at, move});
                const auto id = static_cast<uint32_t>(nodes.size() - 1);
                open.push({score, id});
                KeepBest(top, keep, {score, id});
            }
            Unmake(position, played);
        }
    }
    found.exhausted = open.empty() && !seen.Overflowed() && nodes.size() < kMaxNodes;
    for (auto it = top.rbegin(); it != top.rend(); ++it) found.best.push_back(pathTo(it->node));
    return found;
}

// Searches one stage (no row dealt) for a win or the best positions, then
// deals from each of those, best first, and goes on with the next stage.
bool Search::Staged(const Position& start, std::vector<Move>& line) {
    const bool last = start.stockSize < kRowDealCards;
    const Found found = Run(start, false, true, last ? 4 * kStageNodes : kStageNodes, kKeptPerStage,
                            std::min(kStageTableBits, budget_.tableBits));
    if (found.won) {
        line = found.line;
        return true;
    }
    if (last) return false;
    const Move deal{MoveKind::Deal, 0, 0, 0};
    for (const std::vector<Move>& path : found.best) {
        if (outOfTime_) return false;
        Position next = start;
        for (const Move& move : path) Make(next, move);
        Make(next, deal);
        std::vector<Move> rest;
        if (Staged(next, rest)) {
            line = path;
            line.push_back(deal);
            line.insert(line.end(), rest.begin(), rest.end());
            return true;
        }
    }
    return false;
}

}  // namespace

int Evaluate(const Position& position) {
    int score = position.suitsOut * kSuitOutValue;
    for (const Column& column : position.columns) {
        if (column.Empty()) {
            score += kEmptyColumnValue;
            continue;
        }
        score -= kFaceDownCost * column.down;
        for (int i = column.down + 1; i < column.size; ++i) {
            const CardFace below = column.Face(i - 1);
            const CardFace above = column.Face(i);
            if (above.Rank != below.Rank - 1) continue;
            score += above.Suit == below.Suit ? kInSuitValue : kNaturalValue;
        }
    }
    return score;
}

Answer Solve(const Position& start, const Budget& budget) {
    Answer answer;
    Search search(budget);
    if (start.Won()) {
        answer.verdict = Verdict::Winnable;
        answer.best = kWinValue;
        return answer;
    }
    if (search.Staged(start, answer.line)) {
        answer.verdict = Verdict::Winnable;
    } else if (!search.OutOfTime()) {
        // Every move, row deals included: only running out of positions proves a deal lost.
        Found found = search.Run(start, true, false, UINT64_MAX, 0, budget.tableBits);
        if (found.won) {
            answer.verdict = Verdict::Winnable;
            answer.line = found.line;
        } else if (found.exhausted) {
            answer.verdict = Verdict::Unwinnable;
        }
    }
    answer.nodes = search.Nodes();
    answer.best = answer.verdict == Verdict::Winnable ? kWinValue : search.Best();
    return answer;
}

}  // namespace tarlen::solver
