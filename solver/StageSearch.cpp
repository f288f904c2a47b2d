#include "StageSearch.h"

#include <algorithm>
#include <climits>
#include <queue>

namespace tarlen::solver {

namespace {

// Weights of Evaluate.
constexpr int kSuitOutValue = 1000;
constexpr int kEmptyColumnValue = 120;
constexpr int kFaceDownCost = 40;
constexpr RunWeights kRunWeights{.inSuit = 25, .step = 10, .natural = 2, .breakCost = 2};

// How far a pass's random share can lift a move above a better one: as much
// as seven or eight face-down cards, so that a later pass keeps other
// positions than the first one did, not the same ones in another order.
// (Measured on deals 1001-1200, 2001-2200, 3001-3200 and 4001-4200 at 20
// million positions: 786 of 800 won, against 781 with a third of it.)
constexpr int kShuffleSpread = 300;

// More than the moves of any one position.
constexpr uint64_t kMaxMoves = 1024;

// Positions one stage's search may hold.
constexpr size_t kMaxStageNodes = size_t{1} << 22;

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

uint64_t Scramble(uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return x;
}

}  // namespace

// The helpers of the searches' inner loops are inline: only this file calls
// them, and a call that is not inlined costs a quarter of the speed.
inline uint64_t Search::Begin(const Position& start, uint64_t cap) {
    position_ = start;
    for (int c = 0; c < kColumns; ++c) Refresh(c);
    // A search meets at most its cap and one position's moves past it.
    seen_.Clear(SaturatingAdd(cap, kMaxMoves));
    seen_.Insert(HashNow());
    return SaturatingAdd(nodes_, cap);
}

inline void Search::Refresh(int c) {
    const Column& column = position_.columns[c];
    hash_[c] = ColumnHash(column);
    value_[c] = ColumnValue(column);
    if (valueAfterDeal_)
        value_[c] += DealtCardWorth(column, position_.stock[position_.stockSize - 1 - c]);
}

inline uint64_t Search::HashNow() const {
    uint64_t total = StockHash(position_.stockSize);
    for (uint64_t h : hash_) total += h;
    return total;
}

inline int Search::ValueNow() const {
    int total = position_.suitsOut * kSuitOutValue;
    for (int v : value_) total += v;
    return total;
}

inline Search::Undo Search::Apply(const Move& move) {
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

inline void Search::Revert(const Undo& undo) {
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

inline bool Search::Spent(uint64_t stop) {
    // The budget and the clock are looked at whether or not the cap is
    // reached: a caller that runs search after short search must see them.
    if (!outOfBudget_ && (nodes_ >= budget_.nodes || ((++checks_ & 255) == 0 && halt_.Now())))
        outOfBudget_ = true;
    return outOfBudget_ || nodes_ >= stop;
}

inline bool Search::Expand(Frame& frame) {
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

inline uint32_t Search::Pack() {
    const auto start = static_cast<uint32_t>(packed_.size());
    packed_.push_back(position_.suitsOut);
    for (const Column& column : position_.columns) {
        packed_.push_back(column.size);
        packed_.push_back(column.down);
        packed_.insert(packed_.end(), column.cards.begin(), column.cards.begin() + column.size);
    }
    return start;
}

inline void Search::Unpack(uint32_t start) {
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

inline void Search::PathTo(uint32_t node, std::vector<Move>& path) const {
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
        const auto lower = [](const Open& a, const Open& b) { return a.score < b.score; };
        auto at = std::lower_bound(best.begin(), best.end(), candidate, lower);
        if (at != best.end() && at->score == candidate.score) return;
        if (best.size() == keeper.Size()) {
            if (candidate.score <= best.front().score) return;
            best.erase(best.begin());
            at = std::lower_bound(best.begin(), best.end(), candidate, lower);
        }
        best.insert(at, candidate);
    };
    Outcome outcome = Outcome::Exhausted;
    line_.clear();
    bool turnedAway = false;  // a position met that found no room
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
            if (stageNodes_.size() >= kMaxStageNodes) {
                turnedAway = true;
            } else if (seen_.Insert(key)) {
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
    return turnedAway ? Outcome::Stopped : outcome;
}

int Evaluate(const Position& position) {
    int score = position.suitsOut * kSuitOutValue;
    for (const Column& column : position.columns) score += ColumnValue(column);
    return score;
}

}  // namespace tarlen::solver
