#include "FairSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <queue>

#include "FairValue.h"
#include "SeenSet.h"

namespace tarlen::solver {

namespace {

// A node of the look-ahead keeps no table, only the move that led to it:
// its table is replayed from the start when it is expanded, which costs less
// than copying tables and lets the look-ahead see many more positions.
struct Node {
    uint32_t parent;
    uint32_t first;  // the node of the line's first move
    Move move;
    int value;
    int depth;
    // Columns whose top card a move of the line turned over: its face is
    // unknown, so nothing goes onto it nor leaves it later in the line.
    uint16_t turned;
};

// The moves from the start to `node`, in order, into `line`, whose room is
// reused from node to node.
void LineTo(const std::vector<Node>& tree, uint32_t node, std::vector<Move>& line) {
    line.clear();
    for (uint32_t n = node; n != 0; n = tree[n].parent) line.push_back(tree[n].move);
    std::reverse(line.begin(), line.end());
}

}  // namespace

std::vector<Plan> BestPlans(const Position& table, uint64_t nodes, size_t count,
                            const SeenTables& met, const Halt& halt) {
    struct Open {
        int value;
        uint32_t node;
        bool operator<(const Open& other) const {
            return value != other.value ? value < other.value : node > other.node;
        }
    };
    std::vector<Node> tree;
    tree.push_back({0, 0, {}, FairValue(table), 0, 0});
    // Room for every position the budget allows, so none is ever left out.
    const uint64_t room = nodes + met.size();
    SeenSet seen(static_cast<int>(std::min<uint64_t>(std::bit_width(room), 26)) + 1);
    seen.Clear(room);
    seen.Insert(Hash(table, true));
    for (uint64_t hash : met) seen.Insert(hash);
    std::priority_queue<Open> open;
    open.push({tree[0].value, 0});
    // The best line found for each first move, by the first move's node.
    std::vector<std::pair<uint32_t, uint32_t>> best;  // first node, best node
    std::vector<Move> moves;
    std::vector<Move> line;
    auto better = [&tree](uint32_t a, uint32_t b) {
        return tree[a].value != tree[b].value ? tree[a].value > tree[b].value
                                              : tree[a].depth < tree[b].depth;
    };
    uint64_t spent = 0;
    // The clock at once and then every so often: a short look-ahead, of
    // which a playout makes many, must see it too.
    for (uint64_t looks = 0; !open.empty() && spent < nodes; ++looks) {
        if ((looks & 63) == 0 && halt.Now()) break;
        const uint32_t at = open.top().node;
        open.pop();
        Position position = table;
        LineTo(tree, at, line);
        for (const Move& move : line) Make(position, move);
        moves.clear();
        LegalMoves(position, moves);
        // A move changes one or two columns: the hash and the value of the
        // others are kept.
        std::array<uint64_t, kColumns> hashOf{};
        std::array<int, kColumns> worthOf{};
        uint64_t hashHere = StockHash(position.stockSize);
        int valueHere = TableWorth(position.suitsOut);
        for (size_t c = 0; c < kColumns; ++c) {
            hashOf[c] = ColumnHash(position.columns[c], true);
            worthOf[c] = ColumnWorth(position.columns[c]);
            hashHere += hashOf[c];
            valueHere += worthOf[c];
        }
        const uint16_t turned = tree[at].turned;
        for (const Move& move : moves) {
            if (move.kind == MoveKind::Deal) continue;
            if (((turned >> move.from) & 1) != 0) continue;
            if (move.kind == MoveKind::Run && ((turned >> move.to) & 1) != 0) continue;
            ++spent;
            const Played played = Make(position, move);
            uint64_t hash = hashHere;
            int value = valueHere;
            if (move.kind == MoveKind::Suit)
                value += TableWorth(position.suitsOut) - TableWorth(position.suitsOut - 1);
            const std::array<size_t, 2> touched{move.from, move.to};
            const size_t changed = move.kind == MoveKind::Suit ? 1 : 2;
            for (size_t t = 0; t < changed; ++t) {
                const size_t c = touched[t];
                hash += ColumnHash(position.columns[c], true) - hashOf[c];
                value += ColumnWorth(position.columns[c]) - worthOf[c];
            }
            hash ^= turned;
            Unmake(position, played);
            if (!seen.Insert(hash)) continue;
            const auto id = static_cast<uint32_t>(tree.size());
            const uint32_t first = at == 0 ? id : tree[at].first;
            const auto mark = static_cast<uint16_t>(played.turned ? 1u << move.from : 0u);
            tree.push_back(
                {at, first, move, value, tree[at].depth + 1, static_cast<uint16_t>(turned | mark)});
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
        LineTo(tree, end, plan.moves);
        plan.value = tree[end].value;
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
