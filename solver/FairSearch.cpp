#include "FairSearch.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

namespace tarlen::solver {

namespace {

constexpr int kSuitOutValue = 2000;  // more than the run it was
constexpr int kEmptyColumnValue = 60;
constexpr int kFaceDownCost = 130;
// A column with few face-down cards left is near to becoming empty: the
// fewer there are, the more they cost.
constexpr int kNearlyClearCost = 30;
constexpr RunWeights kRunWeights{.inSuit = 40, .step = 20, .natural = 2, .breakCost = 4};

int ColumnWorth(const Column& column) {
    if (column.Empty()) return kEmptyColumnValue;
    int value = FaceUpWorth(column, kRunWeights) - kFaceDownCost * column.down;
    if (column.down > 0 && column.down < 6) value -= kNearlyClearCost * (6 - column.down);
    return value;
}

struct Node {
    Position position;
    uint32_t parent;
    Move move;
    int value;
    int depth;
    // Columns whose top card a move of the line turned over: its face is
    // unknown, so nothing goes onto it nor leaves it later in the line.
    uint16_t turned;
};

}  // namespace

int FairValue(const Position& position) {
    int value = position.suitsOut * kSuitOutValue;
    for (const Column& column : position.columns) value += ColumnWorth(column);
    return value;
}

std::vector<Plan> BestPlans(const Position& table, uint64_t nodes, size_t count) {
    struct Open {
        int value;
        uint32_t node;
        bool operator<(const Open& other) const {
            return value != other.value ? value < other.value : node > other.node;
        }
    };
    std::vector<Node> tree;
    tree.push_back({table, 0, {}, FairValue(table), 0, 0});
    std::unordered_set<uint64_t> seen{Hash(table, true)};
    std::priority_queue<Open> open;
    open.push({tree[0].value, 0});
    // The best line found for each first move, by the first move's node.
    std::vector<std::pair<uint32_t, uint32_t>> best;  // first node, best node
    std::vector<uint32_t> firstOf{0};
    std::vector<Move> moves;
    auto better = [&tree](uint32_t a, uint32_t b) {
        return tree[a].value != tree[b].value ? tree[a].value > tree[b].value
                                              : tree[a].depth < tree[b].depth;
    };
    uint64_t spent = 0;
    while (!open.empty() && spent < nodes) {
        const uint32_t at = open.top().node;
        open.pop();
        moves.clear();
        LegalMoves(tree[at].position, moves);
        const uint16_t turned = tree[at].turned;
        for (const Move& move : moves) {
            if (move.kind == MoveKind::Deal) continue;
            if (((turned >> move.from) & 1) != 0) continue;
            if (move.kind == MoveKind::Run && ((turned >> move.to) & 1) != 0) continue;
            ++spent;
            Position next = tree[at].position;
            const Played played = Make(next, move);
            if (!seen.insert(Hash(next, true) ^ turned).second) continue;
            const int value = FairValue(next);
            const auto mark = static_cast<uint16_t>(played.turned ? 1u << move.from : 0u);
            tree.push_back(
                {next, at, move, value, tree[at].depth + 1, static_cast<uint16_t>(turned | mark)});
            const auto id = static_cast<uint32_t>(tree.size() - 1);
            const uint32_t first = at == 0 ? id : firstOf[at];
            firstOf.push_back(first);
            if (at == 0)
                best.emplace_back(id, id);
            else
                for (auto& [line, top] : best)
                    if (line == first && better(id, top)) top = id;
            open.push({value, id});
        }
    }
    // Only lines that end on a better table than this one are worth playing.
    std::vector<uint32_t> ends;
    for (const auto& [line, top] : best)
        if (better(top, 0)) ends.push_back(top);
    std::sort(ends.begin(), ends.end(), better);
    if (ends.size() > count) ends.resize(count);
    std::vector<Plan> plans;
    for (uint32_t end : ends) {
        Plan& plan = plans.emplace_back();
        plan.value = tree[end].value;
        for (uint32_t n = end; n != 0; n = tree[n].parent) plan.moves.push_back(tree[n].move);
        std::reverse(plan.moves.begin(), plan.moves.end());
    }
    return plans;
}

std::vector<Move> KnownPart(const Position& table, const Plan& plan) {
    Position position = table;
    std::vector<Move> part;
    for (const Move& move : plan.moves) {
        part.push_back(move);
        if (Make(position, move).turned) break;
    }
    return part;
}

}  // namespace tarlen::solver
