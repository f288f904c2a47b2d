#include "Solver.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <queue>

#include "SeenSet.h"

namespace tarlen::solver {

namespace {

// Weights of Evaluate.
constexpr int kSuitOutValue = 1000;
constexpr int kEmptyColumnValue = 120;
constexpr int kFaceDownCost = 40;
constexpr RunWeights kRunWeights{.inSuit = 25, .step = 10, .natural = 2, .breakCost = 2};

// The short proving search, then passes of the beam: the first keeps this
// many positions per stage and searches each stage this long from each; each
// next pass keeps twice as many and searches half as long again.
constexpr uint64_t kProofNodes = 20'000;
constexpr size_t kFirstBeamWidth = 32;
constexpr uint64_t kFirstStageNodes = 5'000;
// How far a pass's random share can lift a move above a better one: as much
// as two or three face-down cards, so that a later pass keeps other
// positions than the first one did, not the same ones in another order.
constexpr int kShuffleSpread = 100;
// When the last stage of a pass finds no win, a depth-first search over
// every move tries again from this many of its best positions, each this
// long: the best-first search spends itself among positions of equal value
// where one plain line of play would clear the table.
constexpr size_t kLastTries = 16;
constexpr uint64_t kLastTryNodes = 50'000;

// More than the moves of any one position.
constexpr uint64_t kMaxMoves = 1024;

// Positions one stage's search may hold.
constexpr size_t kMaxStageNodes = size_t{1} << 22;

using Clock = std::chrono::steady_clock;

int ColumnValue(const Column& column) {
    if (column.Empty()) return kEmptyColumnValue;
    return FaceUpWorth(column, kRunWeights) - kFaceDownCost * column.down;
}

// What dealing `dealt` onto `column` adds to its ColumnValue.
int DealtCardWorth(const Column& column, Code dealt) {
    if (column.Empty()) return -kEmptyColumnValue;
    const CardFace top = FaceOf(column.Top());
    const CardFace card = FaceOf(dealt);
    if (card.Rank != top.Rank - 1) return -kRunWeights.breakCost;
    if (card.Suit != top.Suit) return kRunWeights.natural;
    return kRunWeights.inSuit + kRunWeights.step * column.SuitRun();
}

// a + b, or UINT64_MAX, which stands for no bound, where that overflows.
uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

uint64_t Scramble(uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return x;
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
        // Positions of equal value are mostly the same play in another
        // order; one of each value keeps the beam wide.
        for (const Kept& kept : kept_)
            if (kept.hash == hash || kept.score == score) return;
        if (kept_.size() == size_) {
            if (score <= kept_.back().score) return;
            kept_.pop_back();
        }
        const auto at = std::upper_bound(kept_.begin(), kept_.end(), score,
                                         [](int s, const Kept& k) { return s > k.score; });
        Kept& kept = *kept_.insert(at, {score, hash, position, prefix});
        kept.line.insert(kept.line.end(), line.begin(), line.end());
    }
    std::vector<Kept>& All() { return kept_; }
    size_t Size() const { return size_; }

private:
    size_t size_;
    std::vector<Kept> kept_;
};

// A depth-first search that keeps the position, its hash and its value up to
// date move by move, and tries the moves of each position best first, a row
// deal only when nothing else is left.
class Search {
public:
    explicit Search(const Budget& budget)
        : budget_(budget),
          seen_(budget.tableBits),
          deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(budget.seconds))) {}

    // A depth-first search from `start` over every move until a win, the end
    // of what can be reached, or `cap` positions.
    Outcome Explore(const Position& start, uint64_t cap);

    // A best-first search of one stage (no row deal) from `start`, over the
    // useful moves (every move with `allMoves`), cut off after `cap`
    // positions; the best positions met go to `keeper`.
    Outcome Stage(const Position& start, uint64_t cap, uint32_t seed, Keeper& keeper,
                  const std::vector<Move>& prefix, bool allMoves = false);

    // The line from the start to the win.
    const std::vector<Move>& Line() const { return line_; }
    uint64_t Nodes() const { return nodes_; }
    int Best() const { return best_; }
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
    uint64_t Begin(const Position& start, uint64_t cap) {
        position_ = start;
        for (int c = 0; c < kColumns; ++c) Refresh(c);
        // A search meets at most its cap and one position's moves past it.
        seen_.Clear(SaturatingAdd(cap, kMaxMoves));
        seen_.Insert(HashNow());
        return SaturatingAdd(nodes_, cap);
    }
    void Refresh(int c) {
        const Column& column = position_.columns[c];
        hash_[c] = ColumnHash(column);
        value_[c] = ColumnValue(column);
        if (valueAfterDeal_)
            value_[c] += DealtCardWorth(column, position_.stock[position_.stockSize - 1 - c]);
    }
    uint64_t HashNow() const {
        uint64_t total = StockHash(position_.stockSize);
        for (uint64_t h : hash_) total += h;
        return total;
    }
    int ValueNow() const {
        int total = position_.suitsOut * kSuitOutValue;
        for (int v : value_) total += v;
        return total;
    }
    Undo Apply(const Move& move);
    void Revert(const Undo& undo);
    bool Spent(uint64_t stop);
    // Fills `frame` with the new positions one move away, best first; true
    // when one of the moves wins (it is then played and on the line).
    bool Expand(Frame& frame);

    const Budget budget_;
    SeenSet seen_;
    Clock::time_point deadline_;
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

Search::Undo Search::Apply(const Move& move) {
    Undo undo{{}, hash_[move.from], hash_[move.to], value_[move.from], value_[move.to]};
    undo.played = Make(position_, move);
    if (move.kind == MoveKind::Deal) {
        for (int c = 0; c < kColumns; ++c) Refresh(c);
    } else {
        Refresh(move.from);
        if (move.kind == MoveKind::Run) Refresh(move.to);
    }
    return undo;
}

void Search::Revert(const Undo& undo) {
    const Move& move = undo.played.move;
    Unmake(position_, undo.played);
    if (move.kind == MoveKind::Deal) {
        for (int c = 0; c < kColumns; ++c) Refresh(c);
        return;
    }
    hash_[move.from] = undo.hashFrom;
    value_[move.from] = undo.valueFrom;
    hash_[move.to] = undo.hashTo;
    value_[move.to] = undo.valueTo;
}

bool Search::Spent(uint64_t stop) {
    if (nodes_ >= stop) return true;
    if (nodes_ >= budget_.nodes || ((++checks_ & 255) == 0 && Clock::now() >= deadline_))
        outOfBudget_ = true;
    return outOfBudget_;
}

bool Search::Expand(Frame& frame) {
    frame.children.clear();
    frame.next = 0;
    moves_.clear();
    LegalMoves(position_, moves_);
    for (const Move& move : moves_) {
        ++nodes_;
        const Undo undo = Apply(move);
        line_.push_back(move);
        if (position_.Won()) {
            best_ = kWinValue;
            return true;
        }
        const uint64_t key = HashNow();
        if (seen_.Insert(key)) {
            int score = ValueNow();
            best_ = std::max(best_, score);
            // The row deal last: it is the one move that cannot be taken back.
            if (move.kind == MoveKind::Deal) score = INT_MIN;
            frame.children.push_back({move, score});
        }
        line_.pop_back();
        Revert(undo);
    }
    std::stable_sort(frame.children.begin(), frame.children.end(),
                     [](const Child& a, const Child& b) { return a.score > b.score; });
    return false;
}

Outcome Search::Explore(const Position& start, uint64_t cap) {
    valueAfterDeal_ = false;
    const uint64_t stop = Begin(start, cap);
    line_.clear();
    size_t depth = 0;
    if (frames_.empty()) frames_.emplace_back();
    if (Expand(frames_[0])) return Outcome::Won;
    while (true) {
        Frame& frame = frames_[depth];
        if (frame.next == frame.children.size()) {
            if (depth == 0) return Outcome::Exhausted;
            Revert(frame.undo);
            line_.pop_back();
            --depth;
            continue;
        }
        if (Spent(stop)) return Outcome::Stopped;
        const Move move = frame.children[frame.next++].move;
        if (++depth == frames_.size()) frames_.emplace_back();
        Frame& next = frames_[depth];
        next.undo = Apply(move);
        line_.push_back(move);
        if (Expand(next)) return Outcome::Won;
    }
}

uint32_t Search::Pack() {
    const auto start = static_cast<uint32_t>(packed_.size());
    packed_.push_back(position_.suitsOut);
    for (const Column& column : position_.columns) {
        packed_.push_back(column.size);
        packed_.push_back(column.down);
        packed_.insert(packed_.end(), column.cards.begin(), column.cards.begin() + column.size);
    }
    return start;
}

void Search::Unpack(uint32_t start) {
    const uint8_t* packed = packed_.data() + start;
    size_t at = 0;
    position_.suitsOut = packed[at++];
    for (int c = 0; c < kColumns; ++c) {
        Column& column = position_.columns[c];
        column.size = packed[at++];
        column.down = packed[at++];
        for (int i = 0; i < column.size; ++i) column.cards[static_cast<size_t>(i)] = packed[at++];
        Refresh(c);
    }
}

void Search::PathTo(uint32_t node, std::vector<Move>& path) const {
    const size_t end = path.size();
    for (uint32_t n = node; n != 0; n = stageNodes_[n].parent) path.push_back(stageNodes_[n].move);
    std::reverse(path.begin() + static_cast<std::ptrdiff_t>(end), path.end());
}

Outcome Search::Stage(const Position& start, uint64_t cap, uint32_t seed, Keeper& keeper,
                      const std::vector<Move>& prefix, bool allMoves) {
    struct Open {
        int score;
        uint32_t node;
        bool operator<(const Open& other) const {
            // Among equals the newest first, which keeps a line going.
            return score != other.score ? score < other.score : node < other.node;
        }
    };
    // The solver knows the row to come: a stage is played toward the table
    // that row will find the best, not the table before it.
    valueAfterDeal_ = start.stockSize >= kRowDealCards;
    const uint64_t stop = Begin(start, cap);
    packed_.clear();
    stageNodes_.assign(1, {0, {}, Pack()});
    std::priority_queue<Open> open;
    open.push({ValueNow(), 0});
    // The best met, one of each value, worst first, as nodes.
    std::vector<Open> best{{ValueNow(), 0}};
    auto keep = [&best, &keeper](const Open& candidate) {
        for (const Open& kept : best)
            if (kept.score == candidate.score) return;
        if (best.size() == keeper.Size()) {
            if (candidate.score <= best.front().score) return;
            best.erase(best.begin());
        }
        best.insert(
            std::upper_bound(best.begin(), best.end(), candidate,
                             [](const Open& a, const Open& b) { return a.score < b.score; }),
            candidate);
    };
    Outcome outcome = Outcome::Exhausted;
    line_.clear();
    while (!open.empty()) {
        if (Spent(stop)) {
            outcome = Outcome::Stopped;
            break;
        }
        const uint32_t at = open.top().node;
        open.pop();
        Unpack(stageNodes_[at].at);
        moves_.clear();
        LegalMoves(position_, moves_, !allMoves);
        for (const Move& move : moves_) {
            if (move.kind == MoveKind::Deal) continue;
            ++nodes_;
            const Undo undo = Apply(move);
            if (position_.Won()) {
                line_ = prefix;
                PathTo(at, line_);
                line_.push_back(move);
                best_ = kWinValue;
                return Outcome::Won;
            }
            const uint64_t key = HashNow();
            if (seen_.Insert(key) && stageNodes_.size() < kMaxStageNodes) {
                int score = ValueNow();
                best_ = std::max(best_, score);
                if (seed != 0) score += static_cast<int>(Scramble(key ^ seed) % kShuffleSpread);
                stageNodes_.push_back({at, move, Pack()});
                const auto id = static_cast<uint32_t>(stageNodes_.size() - 1);
                open.push({score, id});
                keep({score, id});
            }
            Revert(undo);
        }
    }
    std::vector<Move> path;
    for (const Open& kept : best) {
        Unpack(stageNodes_[kept.node].at);
        path.clear();
        PathTo(kept.node, path);
        keeper.Offer(kept.score, HashNow(), position_, prefix, path);
    }
    return outcome;
}

// Depth-first searches over every move from the best positions the last
// stage of a pass reached.
bool FinishLast(Search& search, const std::vector<Keeper::Kept>& beam, std::vector<Move>& line) {
    for (size_t i = 0; i < beam.size() && i < kLastTries; ++i) {
        if (search.Explore(beam[i].position, kLastTryNodes) == Outcome::Won) {
            line = beam[i].line;
            line.insert(line.end(), search.Line().begin(), search.Line().end());
            return true;
        }
        if (search.OutOfBudget()) return false;
    }
    return false;
}

// One pass of a beam over the stages between row deals: from each kept
// position the play of its stage is searched, and the best positions met
// across all of them go on, each after a row deal, to the next stage. True
// with the whole line in `line` on a win.
bool BeamPass(Search& search, const Position& start, size_t width, uint64_t stageNodes,
              uint32_t seed, std::vector<Move>& line) {
    const Move deal{MoveKind::Deal, 0, 0, 0};
    std::vector<Keeper::Kept> beam;
    beam.push_back({0, 0, start, {}});
    while (!beam.empty()) {
        Keeper keeper(width);
        // With nothing left to deal, the table must be cleared by play alone,
        // and the moves the useful ones leave out may be the ones it needs.
        const bool last = beam.front().position.stockSize < kRowDealCards;
        for (const Keeper::Kept& from : beam) {
            // Each stage gets the same search, shared among its positions.
            const uint64_t share = stageNodes * width / beam.size();
            if (search.Stage(from.position, share, seed, keeper, from.line, last) == Outcome::Won) {
                line = search.Line();
                return true;
            }
            if (search.OutOfBudget()) return false;
        }
        beam = std::move(keeper.All());
        if (last) return FinishLast(search, beam, line);
        for (Keeper::Kept& kept : beam) {
            Make(kept.position, deal);
            kept.line.push_back(deal);
        }
    }
    return false;
}

}  // namespace

int Evaluate(const Position& position) {
    int score = position.suitsOut * kSuitOutValue;
    for (const Column& column : position.columns) score += ColumnValue(column);
    return score;
}

Answer Solve(const Position& start, const Budget& budget) {
    Answer answer;
    if (start.Won()) {
        answer.verdict = Verdict::Winnable;
        answer.best = kWinValue;
        return answer;
    }
    Search search(budget);
    // A short search over every move first: it settles small tables either
    // way, and only such a search, never cut off nor short of room, proves
    // a deal lost.
    const Outcome outcome = search.Explore(start, kProofNodes);
    if (outcome == Outcome::Won) {
        answer.verdict = Verdict::Winnable;
        answer.line = search.Line();
    } else if (outcome == Outcome::Exhausted && !search.Overflowed()) {
        answer.verdict = Verdict::Unwinnable;
    } else {
        size_t width = kFirstBeamWidth;
        uint64_t stageNodes = kFirstStageNodes;
        for (uint32_t pass = 0; !search.OutOfBudget(); ++pass) {
            if (BeamPass(search, start, width, stageNodes, pass, answer.line)) {
                answer.verdict = Verdict::Winnable;
                break;
            }
            width *= 2;
            stageNodes += stageNodes / 2;
        }
    }
    // Each round of shortening can open the way for the next.
    for (size_t was = SIZE_MAX; answer.line.size() < was;) {
        was = answer.line.size();
        answer.line = ShortenLine(start, answer.line);
    }
    answer.nodes = search.Nodes();
    answer.best = answer.verdict == Verdict::Winnable ? kWinValue : search.Best();
    return answer;
}

}  // namespace tarlen::solver
