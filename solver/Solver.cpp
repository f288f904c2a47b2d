#include "Solver.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "StageSearch.h"

namespace tarlen::solver {

namespace {

// The short proving search, then passes of the beam: the first keeps this
// many positions per stage and searches each stage this long from each; each
// next pass keeps twice as many and searches half as long again.
constexpr uint64_t kProofNodes = 20'000;
constexpr size_t kFirstBeamWidth = 32;
constexpr uint64_t kFirstStageNodes = 5'000;
// When the last stage of a pass finds no win, a depth-first search over
// every move tries again from this many of its best positions, each this
// long: the best-first search spends itself among positions of equal value
// where one plain line of play would clear the table.
constexpr size_t kLastTries = 16;
constexpr uint64_t kLastTryNodes = 50'000;
// The widest beam: far more positions than one stage's search can hold.
constexpr size_t kWidestBeam = size_t{1} << 20;

// The passes of the beam over the stages between row deals. The searches
// from the kept positions of a stage, and the last tries, run side by side
// on the threads, but their results are taken in the order of the positions
// and the budget is counted in that order, so the answer is the same with
// any number of threads: more only make it sooner.
class Beam {
public:
    Beam(const Budget& budget, const Halt& halt, uint64_t spent)
        : budget_(budget), halt_(halt), nodes_(spent) {
        // The threads' own searches stop at their caps and at the clock; the
        // budget of positions is kept here.
        Budget own = budget;
        own.nodes = UINT64_MAX;
        for (int t = 0; t < std::max(1, budget.threads); ++t)
            searches_.push_back(std::make_unique<Search>(own, halt));
    }

    // One pass: from each kept position the play of its stage is searched,
    // and the best positions met across all of them go on, each after a row
    // deal, to the next stage. True with the whole line in `line` on a win.
    // It sets out from the positions `beam`, all at the start of one stage.
    bool Pass(std::vector<Keeper::Kept> beam, size_t width, uint64_t stageNodes, uint32_t seed,
              std::vector<Move>& line);
    // The positions a pass that found no win set out from in the stage that
    // met its best position: where its best line stalled.
    std::vector<Keeper::Kept>& Stall() { return stall_; }

    bool OutOfBudget() const { return outOfBudget_; }
    // Something in the last pass was cut short: a search stopped at its cap
    // or a position found no room. A pass with nothing cut short searched
    // all the useful play within its stages, and the next would do the same.
    bool CutShort() const { return cutShort_; }
    uint64_t Nodes() const { return nodes_; }
    int Best() const { return best_; }

private:
    // What one search, from one kept position, came to.
    struct Run {
        Outcome outcome;
        uint64_t nodes;
        int best;
        bool outOfTime;
        Keeper found;
        std::vector<Move> line;  // on a win, from the solver's start
    };
    // Runs `search(thread's Search, i, run, cap)` for each i below `count`
    // side by side on the threads and takes the runs in order: the first
    // win, with its line in `line`, or else the positions found, into
    // `keeper`, until the budget is spent. True on a win. No run may search
    // more than the budget had left when they set out (`cap`), so the
    // budget is overrun by less than itself.
    template <typename Each>
    bool Side(size_t count, Each search, Keeper& keeper, std::vector<Move>& line);
    bool Spent() {
        if (nodes_ >= budget_.nodes || halt_.Now()) outOfBudget_ = true;
        return outOfBudget_;
    }

    const Budget budget_;
    const Halt halt_;
    std::vector<std::unique_ptr<Search>> searches_;
    uint64_t nodes_;
    int best_ = INT_MIN;
    bool outOfBudget_ = false;
    bool cutShort_ = false;
    std::vector<Keeper::Kept> stall_;
};

template <typename Each>
bool Beam::Side(size_t count, Each search, Keeper& keeper, std::vector<Move>& line) {
    // Runs are handed out in order, so the runs done always begin with the
    // first; a thread stops taking more once a run won, ran out of time, or
    // the runs done have spent the budget, whatever their order. Each run
    // is taken as soon as those before it are, so that only the few runs
    // finished out of order hold their positions at once.
    std::vector<std::optional<Run>> runs(count);
    const uint64_t cap = budget_.nodes > nodes_ ? budget_.nodes - nodes_ : 0;
    std::atomic<size_t> next{0};
    std::atomic<uint64_t> spent{nodes_};
    std::atomic<bool> enough{false};
    std::mutex taking;
    size_t taken = 0;
    bool won = false;
    bool ended = false;  // a run won or ran out of time, or the budget is spent
    // The runs done next in order, under `taking`.
    auto take = [&] {
        for (; !ended && taken < count && runs[taken]; ++taken) {
            Run run = std::move(*runs[taken]);
            runs[taken].reset();
            nodes_ += run.nodes;
            best_ = std::max(best_, run.best);
            if (run.outcome == Outcome::Won) {
                line = std::move(run.line);
                won = ended = true;
            } else if (run.outOfTime) {
                outOfBudget_ = ended = true;
            } else {
                if (run.outcome == Outcome::Stopped || run.found.Full()) cutShort_ = true;
                for (Keeper::Kept& kept : run.found.All()) keeper.Take(std::move(kept));
                ended = Spent();
            }
        }
    };
    auto work = [&](Search& on) {
        while (!enough.load() && !halt_.Now()) {
            const size_t i = next.fetch_add(1);
            if (i >= count) return;
            Run run{Outcome::Stopped, 0, 0, false, Keeper(keeper.Size()), {}};
            const uint64_t before = on.Nodes();
            on.TakeBest();
            run.outcome = search(on, i, run, cap);
            run.nodes = on.Nodes() - before;
            run.best = on.TakeBest();
            run.outOfTime = on.OutOfBudget();
            if (run.outcome == Outcome::Won || run.outOfTime ||
                spent.fetch_add(run.nodes) + run.nodes >= budget_.nodes)
                enough = true;
            const std::lock_guard lock(taking);
            runs[i] = std::move(run);
            take();
        }
    };
    std::vector<std::thread> helpers;
    const size_t threads = std::min(searches_.size(), count);
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work, std::ref(*searches_[t]));
    work(*searches_[0]);
    for (std::thread& helper : helpers) helper.join();
    if (ended) return won;
    // Runs left untaken (the clock or the cancel) leave the pass unfinished.
    if (taken < count) outOfBudget_ = true;
    if (keeper.Full()) cutShort_ = true;
    return false;
}

bool Beam::Pass(std::vector<Keeper::Kept> beam, size_t width, uint64_t stageNodes, uint32_t seed,
                std::vector<Move>& line) {
    const Move deal{MoveKind::Deal, 0, 0, 0};
    cutShort_ = false;
    stall_.clear();
    int top = INT_MIN;  // the best position kept so far
    while (!beam.empty()) {
        Keeper keeper(width);
        // With nothing left to deal, the table must be cleared by play alone,
        // and the moves the useful ones leave out may be the ones it needs.
        const bool last = beam.front().position.stockSize < kRowDealCards;
        // Each stage gets the same search, shared among its positions.
        const uint64_t share =
            std::max<uint64_t>(1, SaturatingTimes(stageNodes, width) / beam.size());
        auto stage = [&](Search& on, size_t i, Run& run, uint64_t cap) {
            const Outcome outcome = on.Stage(beam[i].position, std::min(share, cap), seed,
                                             run.found, beam[i].line, last);
            if (outcome == Outcome::Won) run.line = on.Line();
            return outcome;
        };
        if (Side(beam.size(), stage, keeper, line)) return true;
        if (outOfBudget_) return false;
        std::vector<Keeper::Kept> setOut = std::move(beam);
        beam = std::move(keeper.All());
        if (!beam.empty() && beam.front().score > top) {
            top = beam.front().score;
            stall_ = std::move(setOut);
        }
        if (last) {
            // Depth-first searches over every move from the best positions
            // the last stage reached.
            auto finish = [&](Search& on, size_t i, Run& run, uint64_t cap) {
                const Outcome outcome = on.Explore(beam[i].position, std::min(kLastTryNodes, cap));
                if (outcome == Outcome::Won) {
                    run.line = beam[i].line;
                    run.line.insert(run.line.end(), on.Line().begin(), on.Line().end());
                }
                return outcome;
            };
            Keeper none(0);
            if (beam.size() > kLastTries) cutShort_ = true;
            return Side(std::min(beam.size(), kLastTries), finish, none, line);
        }
        for (Keeper::Kept& kept : beam) {
            Make(kept.position, deal);
            kept.line.push_back(deal);
        }
    }
    return false;
}

}  // namespace

Answer Solve(const Position& start, const Budget& budget) {
    Answer answer;
    if (start.Won()) {
        answer.verdict = Verdict::Winnable;
        answer.best = kWinValue;
        return answer;
    }
    // One clock for the whole search, from here.
    const Halt halt(budget.seconds, budget.cancel);
    Search search(budget, halt);
    // A short search over every move first: it settles small tables either
    // way, and only such a search, never cut off nor short of room, proves
    // a deal lost.
    const Outcome outcome = search.Explore(start, kProofNodes);
    answer.nodes = search.Nodes();
    answer.best = search.TakeBest();
    if (outcome == Outcome::Won) {
        answer.verdict = Verdict::Winnable;
        answer.line = search.Line();
    } else if (outcome == Outcome::Exhausted && !search.Overflowed()) {
        answer.verdict = Verdict::Unwinnable;
    } else if (!search.OutOfBudget()) {
        Beam beam(budget, halt, search.Nodes());
        size_t width = kFirstBeamWidth;
        uint64_t stageNodes = kFirstStageNodes;
        const std::vector<Keeper::Kept> deal{{0, 0, start, {}}};
        for (uint32_t pass = 0; !beam.OutOfBudget(); ++pass) {
            const uint64_t before = beam.Nodes();
            if (beam.Pass(deal, width, stageNodes, pass, answer.line)) {
                answer.verdict = Verdict::Winnable;
                break;
            }
            // A pass that cut nothing short, or that found less to search
            // than the proving search was given, would only meet the same
            // few positions again, wider.
            if (!beam.CutShort() || beam.Nodes() - before < kProofNodes) break;
            width = std::min(width * 2, kWidestBeam);
            stageNodes = SaturatingAdd(stageNodes, stageNodes / 2);
            // The wider pass is first tried from where this one's best line
            // stalled: the stages before it, the most of a pass, were played
            // well enough to get there and need not be searched again. Its
            // own order of nearly equal moves (~pass) leaves the passes from
            // the deal as they were without it.
            if (!beam.Stall().empty() && !beam.OutOfBudget() &&
                beam.Pass(std::move(beam.Stall()), width, stageNodes, ~pass, answer.line)) {
                answer.verdict = Verdict::Winnable;
                break;
            }
        }
        answer.nodes = beam.Nodes();
        answer.best = std::max(answer.best, beam.Best());
        if (answer.verdict != Verdict::Winnable && !beam.OutOfBudget()) {
            // The beam has seen all it can: the rest of the budget searches
            // every move, and a search that ends without running short of
            // room proves the deal lost.
            const uint64_t before = search.Nodes();
            const uint64_t left = budget.nodes > answer.nodes ? budget.nodes - answer.nodes : 0;
            const Outcome rest = left > 0 ? search.Explore(start, left) : Outcome::Stopped;
            answer.nodes = SaturatingAdd(answer.nodes, search.Nodes() - before);
            answer.best = std::max(answer.best, search.TakeBest());
            if (rest == Outcome::Won) {
                answer.verdict = Verdict::Winnable;
                answer.line = search.Line();
            } else if (rest == Outcome::Exhausted && !search.Overflowed()) {
                answer.verdict = Verdict::Unwinnable;
            }
        }
    }
    // Each round of shortening can open the way for the next.
    for (size_t was = SIZE_MAX; answer.line.size() < was;) {
        was = answer.line.size();
        answer.line = ShortenLine(start, answer.line, halt);
    }
    if (answer.verdict == Verdict::Winnable) answer.best = kWinValue;
    return answer;
}

}  // namespace tarlen::solver
