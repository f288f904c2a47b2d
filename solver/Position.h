#pragma once
// A compact table for searching: ten columns of card codes with their
// face-down counts, the stock in dealing order and the suits put out. Cards
// are known by face only, so the two packs' twins are interchangeable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Halt.h"
#include "Model.h"
#include "MoveRules.h"

namespace tarlen::solver {

constexpr int kColumns = kLastColumn - kFirstColumn + 1;
constexpr int kSuits = kLastSlot - kFirstSlot + 1;  // complete suits in a won game
constexpr int kFaces = kFacesInPack;
// Five face-down cards under six runs of at most thirteen (the first face-up
// card and one per row deal start a new run): no column can hold more.
constexpr int kMaxColumnCards = 84;

// A card face as one byte, by suit and playing rank: (suit - 1) * 13 + rank - 1.
using Code = uint8_t;
constexpr Code CodeOf(int suit, int rank) {
    return static_cast<Code>((suit - 1) * kRanksInSuit + rank - 1);
}
constexpr CardFace FaceOf(Code code) { return {code / kRanksInSuit + 1, code % kRanksInSuit + 1}; }

struct Column {
    uint8_t size = 0;
    uint8_t down = 0;  // the bottom `down` cards lie face down
    std::array<Code, kMaxColumnCards> cards{};

    CardFace Face(int i) const { return FaceOf(cards[static_cast<size_t>(i)]); }
    Code Top() const { return cards[static_cast<size_t>(size - 1)]; }
    bool Empty() const { return size == 0; }
    // The lowest index of the run that may be lifted from the top (size when
    // empty), by the game's own rule.
    int RunStart() const;
    // The number of cards in that run.
    int SuitRun() const;
};

enum class MoveKind : uint8_t { Run, Suit, Deal };

// A move in the game's terms: `count` cards from column `from` to column
// `to` (0..9), a complete suit from column `from` to a suit slot, or a row.
struct Move {
    MoveKind kind = MoveKind::Deal;
    uint8_t from = 0;
    uint8_t to = 0;
    uint8_t count = 0;
    bool operator==(const Move&) const = default;
};

struct Position {
    std::array<Column, kColumns> columns;
    std::array<Code, kStockCards> stock{};  // stock[stockSize - 1] goes to column 1
    uint8_t stockSize = 0;
    uint8_t suitsOut = 0;

    bool Won() const { return suitsOut == kSuits; }
    int FaceDown() const;
};

// What a move changed that its undoing must know.
struct Played {
    Move move;
    bool turned = false;  // it turned the source column's new top card up
    int suit = 0;         // the suit a suit move put out
};

// Equal only for the very same table, stock and columns in the same order: a
// line's later moves name columns by place.
bool SameTable(const Position& a, const Position& b);

// Appends the legal moves to `moves`. A complete suit on top of a column is
// the only move offered then: putting it out never loses anything. Of two
// empty columns only one is offered as a target, and a whole column is never
// moved to an empty one, since columns are interchangeable.
// With `usefulOnly` the moves that rarely serve are left out: a run leaves a
// card it follows in suit only to make a longer run of its suit elsewhere,
// and a card one rank higher of another suit only for a card of its own
// suit or to let that card go on usefully; part of a run never goes to an
// empty column.
void LegalMoves(const Position& position, std::vector<Move>& moves, bool usefulOnly = false);
Played Make(Position& position, const Move& move);
void Unmake(Position& position, const Played& played);

// The same play to the same end in fewer moves where one move reaches a
// position that `line` only reaches later: long searches wander, and a line
// meant to be replayed should not. Every move stays one LegalMoves offers.
// Past `halt`, the rest of the line is kept as it is.
std::vector<Move> ShortenLine(const Position& start, const std::vector<Move>& line,
                              const Halt& halt = {});

// How much a column's face-up cards are worth: `natural` for a card on one
// rank higher of another suit, `inSuit` plus `step` for each card of the run
// below it for a card of one suit, `breakCost` off for a card on any other.
// The long runs weigh most, being nearest to a complete suit.
struct RunWeights {
    int inSuit = 0;
    int step = 0;
    int natural = 0;
    int breakCost = 0;
};
int FaceUpWorth(const Column& column, const RunWeights& weights);

// A hash equal for positions that differ only in the order of their columns
// or in which pack a card comes from. With `seenOnly` the face-down cards and
// the stock count by number alone, as a player sees them.
uint64_t Hash(const Position& position, bool seenOnly = false);
// The parts of that hash, which a search keeps column by column: Hash is
// StockHash plus the sum of the columns' hashes.
uint64_t ColumnHash(const Column& column, bool seenOnly = false);
uint64_t StockHash(int stockSize);

}  // namespace tarlen::solver
