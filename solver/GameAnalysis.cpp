#include "GameAnalysis.h"

#include <algorithm>
#include <chrono>

#include "GameLink.h"
#include "Solver.h"

namespace tarlen::solver {

namespace {

// A look with fewer positions than this proves too little to be worth it.
constexpr uint64_t kLeastProbe = 50'000;

enum class Known { Untried, Winnable, Lost, Undecided };

class HistorySearch {
public:
    HistorySearch(const std::vector<Position>& tables, const AnalysisBudget& budget)
        : tables_(tables),
          budget_(budget),
          known_(tables.size(), Known::Untried),
          lines_(tables.size()),
          deadline_(std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(budget.seconds))) {}

    HistoryAnalysis Run();

private:
    int Last() const { return static_cast<int>(tables_.size()) - 1; }
    bool Cancelled() const {
        return budget_.cancel != nullptr && budget_.cancel->load(std::memory_order_relaxed);
    }
    // Looks at table `k` within what is left; false when nothing is left.
    bool Probe(int k);
    // A win from table `k` by `line`: every later table the line passes
    // through is won by the rest of it.
    void Won(int k, const std::vector<Move>& line);
    int LastWinnable() const;
    int FirstLost() const;

    const std::vector<Position>& tables_;
    AnalysisBudget budget_;
    std::vector<Known> known_;
    std::vector<std::vector<Move>> lines_;
    std::chrono::steady_clock::time_point deadline_;
    uint64_t nodes_ = 0;
};

bool HistorySearch::Probe(int k) {
    const uint64_t left = budget_.nodes > nodes_ ? budget_.nodes - nodes_ : 0;
    const double seconds =
        std::chrono::duration<double>(deadline_ - std::chrono::steady_clock::now()).count();
    if (left < kLeastProbe || seconds <= 0 || Cancelled()) return false;
    Budget budget;
    budget.nodes = std::min(budget_.probeNodes, left);
    budget.seconds = seconds;
    budget.threads = budget_.threads;
    budget.tableBits = budget_.tableBits;
    budget.cancel = budget_.cancel;
    const Answer answer = Solve(tables_[static_cast<size_t>(k)], budget);
    nodes_ += answer.nodes;
    if (Cancelled()) return false;
    switch (answer.verdict) {
        case Verdict::Winnable:
            Won(k, answer.line);
            break;
        case Verdict::Unwinnable:
            // Every later table is lost with it.
            for (int j = k; j <= Last(); ++j) known_[static_cast<size_t>(j)] = Known::Lost;
            break;
        case Verdict::Unknown:
            known_[static_cast<size_t>(k)] = Known::Undecided;
            break;
    }
    return true;
}

void HistorySearch::Won(int k, const std::vector<Move>& line) {
    Position position = tables_[static_cast<size_t>(k)];
    int at = k;  // the latest table the line is known to win from
    size_t from = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        Make(position, line[i]);
        for (int j = at + 1; j <= Last(); ++j)
            if (SameTable(position, tables_[static_cast<size_t>(j)])) {
                at = j;
                from = i + 1;
            }
    }
    for (int j = 0; j <= at; ++j) known_[static_cast<size_t>(j)] = Known::Winnable;
    lines_[static_cast<size_t>(at)].assign(line.begin() + static_cast<std::ptrdiff_t>(from),
                                           line.end());
}

int HistorySearch::LastWinnable() const {
    for (int k = Last(); k >= 0; --k)
        if (known_[static_cast<size_t>(k)] == Known::Winnable) return k;
    return -1;
}

int HistorySearch::FirstLost() const {
    for (int k = 0; k <= Last(); ++k)
        if (known_[static_cast<size_t>(k)] == Known::Lost) return k;
    return Last() + 1;
}

HistoryAnalysis HistorySearch::Run() {
    // The table as it stands first: a game not yet lost needs no more.
    bool budgetLeft = Probe(Last());
    // Bisect between the last table known winnable and the first not known
    // winnable: an undecided table counts as lost while it bisects, as
    // winnable tables are the ones the solver decides quickly.
    bool retried = false;
    while (budgetLeft) {
        const int lo = LastWinnable();
        int hi = lo + 1;
        while (hi <= Last() && known_[static_cast<size_t>(hi)] == Known::Untried) ++hi;
        if (hi == lo + 1) {
            // Next to a win, a table the first look left undecided gets
            // what is left, once: a table about to be lost is the easiest
            // lost one to prove.
            if (hi > Last() || known_[static_cast<size_t>(hi)] != Known::Undecided || retried)
                break;
            retried = true;
            budget_.probeNodes = budget_.nodes;
            budgetLeft = Probe(hi);
            continue;
        }
        budgetLeft = Probe(lo + (hi - lo) / 2);
    }
    HistoryAnalysis result;
    result.moves = Last();
    result.nodes = nodes_;
    result.cancelled = Cancelled();
    result.lastWinnable = LastWinnable();
    result.firstLost = FirstLost();
    if (result.lastWinnable >= 0) result.line = lines_[static_cast<size_t>(result.lastWinnable)];
    if (result.cancelled) {
        result.verdict = HistoryVerdict::Unknown;
    } else if (result.lastWinnable == Last()) {
        result.verdict = HistoryVerdict::StillWinnable;
    } else if (result.firstLost == 0) {
        result.verdict = HistoryVerdict::NeverWinnable;
    } else if (result.firstLost == result.lastWinnable + 1) {
        result.verdict = HistoryVerdict::LostAt;
        result.lostAt = result.firstLost;
    }
    return result;
}

}  // namespace

std::vector<Position> HistoryTables(const TGameCore& game) {
    TGameCore copy = game;
    while (copy.MoveCount() > 0) copy.Undo();
    std::vector<Position> tables;
    tables.reserve(static_cast<size_t>(game.MoveCount()) + 1);
    tables.push_back(PositionOf(copy));
    for (int32_t i = 0; i < game.MoveCount(); ++i) {
        copy.Redo();
        tables.push_back(PositionOf(copy));
    }
    return tables;
}

HistoryAnalysis AnalyseHistory(const std::vector<Position>& tables, const AnalysisBudget& budget) {
    if (tables.empty()) return {};
    return HistorySearch(tables, budget).Run();
}

bool PlayLineFrom(TGameCore& game, int moves, const std::vector<Move>& line) {
    while (game.MoveCount() > moves) game.Undo();
    for (const Move& move : line)
        if (!PlayMove(game, move)) return false;
    return game.CheckGame();
}

}  // namespace tarlen::solver
