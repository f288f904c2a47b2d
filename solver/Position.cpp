/*
 * Carries the rules of play on a Position: listing moves, playing them and taking them back,
 * shortening a line, scoring face-up cards and hashing tables. Make and Unmake work in place as a
 * pair, and the Played records must be undone last first. Make checks no rule, so its moves have
 * to be legal for the table, as those from LegalMoves are. Cards beyond a column's size or the
 * stock's are leftovers that Make and Unmake partly rely on, and comparisons and hashes must stop
 * short of them.
 */
#include "Position.h"

#include <algorithm>
#include <unordered_map>

namespace tarlen::solver {

namespace {

// The SplitMix64 generator: it advances `state` by a fixed step and returns a scrambled copy, so
// one seed gives the same sequence each time.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Mix(uint64_t h) {
    uint64_t state = h;
    return SplitMix(state);
}

// Hash keys: one for each card code at each height in a column, one for each face-down count and
// one for each stock size. The fixed seed keeps hashes the same from run to run.
struct Keys {
    std::array<std::array<uint64_t, kFaces>, kMaxColumnCards> card;
    std::array<uint64_t, kMaxColumnCards + 1> down;
    std::array<uint64_t, kStockCards + 1> stock;
    Keys() {
        uint64_t state = 0x7A61E17ull;
        for (auto& row : card)
            for (uint64_t& key : row) key = SplitMix(state);
        for (uint64_t& key : down) key = SplitMix(state);
        for (uint64_t& key : stock) key = SplitMix(state);
    }
};

// Built on first use; the language makes threads that arrive together wait for a single
// construction.
const Keys& TheKeys() {
    static const Keys keys;
    return keys;
}

void Push(Column& column, Code code) { column.cards[column.size++] = code; }

// What the card at index `s` lies on: a card it follows in suit, a card one
// rank higher of another suit, or anything else (nothing, a face-down card).
enum class Base { InSuit, Natural, Open };

Base BaseOf(const Column& column, int s) {
    if (s == 0 || s - 1 < column.down) return Base::Open;
    const CardFace below = column.Face(s - 1);
    const CardFace head = column.Face(s);
    if (below.Rank != head.Rank + 1) return Base::Open;
    return below.Suit == head.Suit ? Base::InSuit : Base::Natural;
}

// Whether lifting the cards from index `s` of column `from` lets the card
// below them go on in suit, or turn a card or empty its column by moving.
bool FreesUsefully(const Position& position, int from, int s) {
    const Column& source = position.columns[from];
    // Finds the head of the run that would be uncovered. Both callers have learnt from BaseOf that
    // the card at s - 1 is face up, so there is a card to read.
    int r = s - 1;
    const auto faceAt = [&source](int i) { return source.Face(i); };
    while (MayLift(r - 1, s, source.down) && IsMovableRun(r - 1, s, faceAt)) --r;
    const CardFace head = source.Face(r);
    for (int t = 0; t < kColumns; ++t) {
        const Column& target = position.columns[t];
        if (t == from || target.Empty()) continue;
        const CardFace top = FaceOf(target.Top());
        // With r == source.down the run takes in all the face-up cards left, so moving it turns
        // the next card or, with none face down, empties the column. Only then is a card of
        // another suit good enough to go to.
        if (top.Rank == head.Rank + 1 && (top.Suit == head.Suit || r == source.down)) return true;
    }
    return false;
}

// Unlike Hash, this multiplies each column by its own odd number (1, 3, 5 and so on), because the
// moves of a line name columns by place and a table with two columns swapped is another place.
uint64_t PlaceHash(const Position& position) {
    uint64_t total = StockHash(position.stockSize) + position.suitsOut;
    for (int c = 0; c < kColumns; ++c)
        total += ColumnHash(position.columns[c]) * static_cast<uint64_t>(2 * c + 1);
    return total;
}

}  // namespace

bool SameTable(const Position& a, const Position& b) {
    if (a.stockSize != b.stockSize || a.suitsOut != b.suitsOut) return false;
    if (!std::equal(a.stock.begin(), a.stock.begin() + a.stockSize, b.stock.begin())) return false;
    for (int c = 0; c < kColumns; ++c) {
        const Column& x = a.columns[c];
        const Column& y = b.columns[c];
        if (x.size != y.size || x.down != y.down ||
            !std::equal(x.cards.begin(), x.cards.begin() + x.size, y.cards.begin()))
            return false;
    }
    return true;
}

// Walks down from the top card while the cards still move as one: in a column of 7 whose last
// three make a run, it stops at 4. An empty column gives 0, just as a column that is one whole run
// does, so callers must tell them apart.
int Column::RunStart() const {
    if (size == 0) return 0;
    const auto faceAt = [this](int i) { return Face(i); };
    int start = size - 1;
    while (MayLift(start - 1, size, down) && IsMovableRun(start - 1, size, faceAt)) --start;
    return start;
}

int Column::SuitRun() const {
    if (size == 0) return 0;
    return size - RunStart();
}

int Position::FaceDown() const {
    int count = 0;
    for (const Column& column : columns) count += column.down;
    return count;
}

// Appends to `moves` without clearing it. When a column ends in a complete suit, removing it is
// the one move listed, and the first such column is taken.
void LegalMoves(const Position& position, std::vector<Move>& moves, bool usefulOnly) {
    const auto& columns = position.columns;
    for (int c = 0; c < kColumns; ++c) {
        const Column& column = columns[c];
        const int start = column.size - kSuitLength;
        if (MayLift(start, column.size, column.down) &&
            IsCompleteSuit(start, column.size, [&](int i) { return column.Face(i); })) {
            moves.push_back({MoveKind::Suit, static_cast<uint8_t>(c), 0, kSuitLength});
            return;
        }
    }
    // Empty columns are interchangeable: a run moved to another of them would give a table with
    // the same Hash, so only the first is a target.
    int firstEmpty = -1;
    for (int c = 0; c < kColumns && firstEmpty < 0; ++c)
        if (columns[c].Empty()) firstEmpty = c;
    auto add = [&moves](int from, int to, int count) {
        moves.push_back({MoveKind::Run, static_cast<uint8_t>(from), static_cast<uint8_t>(to),
                         static_cast<uint8_t>(count)});
    };

    for (int from = 0; from < kColumns; ++from) {
        const Column& source = columns[from];
        if (source.Empty()) continue;
        const int runStart = source.RunStart();
        // A whole column would only change places with the empty one.
        const int firstPart = runStart == 0 ? 1 : runStart;
        if (firstEmpty >= 0) {
            // The full list offers each tail of the run, so a run of 3 on other cards gives moves
            // of 3, 2 and 1. The useful list takes the run whole or not at all.
            if (!usefulOnly) {
                for (int s = firstPart; s < source.size; ++s)
                    add(from, firstEmpty, source.size - s);
            } else if (runStart > 0 && (BaseOf(source, runStart) == Base::Open ||
                                        FreesUsefully(position, from, runStart))) {
                add(from, firstEmpty, source.size - runStart);
            }
        }
        for (int to = 0; to < kColumns; ++to) {
            const Column& target = columns[to];
            if (to == from || target.Empty()) continue;
            // With a 9 on the target and a source ending in a 5, s lies 9 - 1 - 5 = 3 places
            // before the last card, where a run has its 8.
            const CardFace top = FaceOf(target.Top());
            // Ranks fall by one along the run, so one card at most can head it.
            const int s = source.size - 1 - (top.Rank - 1 - source.Face(source.size - 1).Rank);
            // No card of the run fits when s falls outside it: a 5 on top against a last card of 5
            // gives s == source.size.
            if (s < runStart || s >= source.size) continue;
            if (!MayTakeRun(false, top.Rank, source.Face(s).Rank)) continue;
            // Push checks no bounds, so a move that would overfill the target's array has to be
            // dropped here.
            if (target.size + source.size - s > kMaxColumnCards) continue;
            if (usefulOnly) {
                const Base base = BaseOf(source, s);
                const bool inSuit = top.Suit == source.Face(s).Suit;
                // Going from one card of another suit to the next gains nothing by itself, so it
                // must free something.
                if (base == Base::Natural && !inSuit && !FreesUsefully(position, from, s)) continue;
                // Part of a run goes onto its twin only to make a longer run there.
                if (base == Base::InSuit && (!inSuit || target.SuitRun() <= s - runStart)) continue;
            }
            add(from, to, source.size - s);
        }
    }
    if (position.stockSize >= kRowDealCards) moves.push_back({MoveKind::Deal, 0, 0, 0});
}

Played Make(Position& position, const Move& move) {
    Played played{move, false};
    if (move.kind == MoveKind::Deal) {
        // The stock's top card is its last: with 50 cards left, column 0 gets index 49 and column
        // 1 index 48.
        for (int c = 0; c < kColumns; ++c)
            Push(position.columns[c], position.stock[position.stockSize - 1 - c]);
        position.stockSize -= kRowDealCards;
        return played;
    }
    Column& source = position.columns[move.from];
    // The lifted cards stay in the array just past the new size, where the code below still reads
    // them.
    source.size -= move.count;
    if (move.kind == MoveKind::Run) {
        Column& target = position.columns[move.to];
        for (int i = 0; i < move.count; ++i) Push(target, source.cards[source.size + i]);
    } else {
        played.suit = FaceOf(source.cards[source.size]).Suit;
        ++position.suitsOut;
    }
    // The top card is now face down and gets turned. The test on size keeps an emptied column,
    // where both counts are 0, from taking down below zero.
    if (source.size > 0 && source.down == source.size) {
        --source.down;
        played.turned = true;
    }
    return played;
}

void Unmake(Position& position, const Played& played) {
    const Move& move = played.move;
    if (move.kind == MoveKind::Deal) {
        // The dealt cards were never erased from the stock array, so putting the counts back is
        // enough.
        for (int c = 0; c < kColumns; ++c) --position.columns[c].size;
        position.stockSize += kRowDealCards;
        return;
    }
    Column& source = position.columns[move.from];
    if (played.turned) ++source.down;
    if (move.kind == MoveKind::Run) {
        Column& target = position.columns[move.to];
        target.size -= move.count;
        for (int i = 0; i < move.count; ++i) Push(source, target.cards[target.size + i]);
    } else {
        // Later moves may have overwritten the removed cards in the column, so they are rebuilt
        // from the suit, king first.
        for (int rank = kSuitLength; rank >= 1; --rank) Push(source, CodeOf(played.suit, rank));
        --position.suitsOut;
    }
}

// Replays the line, keeping every table on it, then looks from each place for one or two legal
// moves that land further along than they cost. The result ends on the same table as `line` and is
// never longer.
std::vector<Move> ShortenLine(const Position& start, const std::vector<Move>& line,
                              const Halt& halt) {
    std::vector<Position> along{start};
    along.reserve(line.size() + 1);
    // Where along the line each table is met, by its hash.
    std::unordered_map<uint64_t, std::vector<size_t>> at;
    at[PlaceHash(start)].push_back(0);
    for (const Move& move : line) {
        along.push_back(along.back());
        Make(along.back(), move);
        at[PlaceHash(along.back())].push_back(along.size() - 1);
    }
    // The furthest place along the line that `position` is, past `beyond`.
    const auto furthest = [&](const Position& position, size_t beyond) {
        const auto found = at.find(PlaceHash(position));
        // Getting `beyond` back means that nothing further was found, which is what offer tests
        // for. Equal hashes only pick candidates; SameTable decides.
        if (found == at.end()) return beyond;
        for (size_t j : found->second)
            if (j > beyond && SameTable(along[j], position)) beyond = j;
        return beyond;
    };
    std::vector<Move> shorter;
    std::vector<Move> firsts, seconds;
    for (size_t i = 0; i < line.size();) {
        // The rest of the line is copied unchanged, so a halted result is still a full line to the
        // same end.
        if (halt.Now()) {
            shorter.insert(shorter.end(), line.begin() + static_cast<std::ptrdiff_t>(i),
                           line.end());
            break;
        }
        Position position = along[i];
        // The line's own move, unless one or two others get further, for
        // what they cost, along the line.
        std::vector<Move> best{line[i]};
        size_t gain = i;  // the place reached less the moves it took
        const auto offer = [&](std::vector<Move> moves) {
            // From place 4, two moves that reach place 9 make the gain 7. A single move must then
            // reach place 9 or later to replace them, as place 8 would only equal that gain.
            const size_t j = furthest(position, gain + moves.size());
            if (j > gain + moves.size()) {
                gain = j - moves.size();
                best = std::move(moves);
            }
        };
        firsts.clear();
        LegalMoves(position, firsts);
        for (const Move& first : firsts) {
            const Played played = Make(position, first);
            offer({first});
            seconds.clear();
            LegalMoves(position, seconds);
            for (const Move& second : seconds) {
                const Played next = Make(position, second);
                offer({first, second});
                Unmake(position, next);
            }
            Unmake(position, played);
        }
        shorter.insert(shorter.end(), best.begin(), best.end());
        i = gain + best.size();
    }
    return shorter;
}

// Links are scored from the second face-up card on, and each further card in suit earns more: with
// inSuit 40 and step 20, three cards in suit are worth 60 + 80 = 140. A change of suit or a break
// starts the count again.
int FaceUpWorth(const Column& column, const RunWeights& weights) {
    int value = 0;
    int run = 0;  // cards of one suit below this one, down to a break
    for (int i = column.down + 1; i < column.size; ++i) {
        const CardFace below = column.Face(i - 1);
        const CardFace above = column.Face(i);
        const bool follows = above.Rank == below.Rank - 1;
        run = follows && above.Suit == below.Suit ? run + 1 : 0;
        if (!follows)
            value -= weights.breakCost;
        else
            value += run > 0 ? weights.inSuit + weights.step * run : weights.natural;
    }
    return value;
}

// With `seenOnly` the face-down cards are skipped, but their number still counts through its own
// key and the heights of the cards above. Mix scrambles the xor so that patterns in it do not
// carry into the sum Hash makes.
uint64_t ColumnHash(const Column& column, bool seenOnly) {
    const Keys& keys = TheKeys();
    uint64_t h = keys.down[column.down];
    for (int i = seenOnly ? column.down : 0; i < column.size; ++i)
        h ^= keys.card[i][column.cards[i]];
    return Mix(h);
}

uint64_t StockHash(int stockSize) { return TheKeys().stock[static_cast<size_t>(stockSize)]; }

// Adding the columns makes their order irrelevant, so tables that differ only in where columns
// stand share a hash. The stock enters by size alone, and suits out not at all: within one game
// the cards still in play settle their number.
uint64_t Hash(const Position& position, bool seenOnly) {
    uint64_t total = StockHash(position.stockSize);
    for (const Column& column : position.columns) total += ColumnHash(column, seenOnly);
    return total;
}

}  // namespace tarlen::solver
