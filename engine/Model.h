#pragma once
// The table as plain data: card identity, piles, move records. No Qt here.

#include <array>
#include <cstdint>
#include <vector>

#include "CardCode.h"

namespace tarlen {

constexpr int kPileCount = 19;
constexpr int kStock = 0;
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 10;
constexpr int kFirstSlot = 11;
constexpr int kLastSlot = 18;
constexpr int kStockCards = 50;  // cards in the stock after a deal
constexpr int kCardWidth = 59;
constexpr int kCardHeight = 80;
constexpr int kBaseMargin = 2;  // a pile's base picture frames its card by this
constexpr int kBaseWidth = kCardWidth + 2 * kBaseMargin;
constexpr int kBaseHeight = kCardHeight + 2 * kBaseMargin;
constexpr int kColumnStep = 15;  // vertical offset between cards of a column
constexpr int kStockFanStep = 5;
constexpr int kDropToleranceX = 40;
constexpr int kDropToleranceY = 50;

inline bool IsColumn(int pile) { return pile >= kFirstColumn && pile <= kLastColumn; }
inline bool IsSlot(int pile) { return pile >= kFirstSlot && pile <= kLastSlot; }

// Which side of a card shows. A move record keeps the side of the card it
// uncovered, so saved games rely on the values; a card control shows nothing
// until the engine first tells it a side.
enum CardSide : uint8_t { kBackShown = 0, kFaceShown = 1, kNothingShown = 2 };

// One card in a pile, 5 bytes: everything the game knows of a card in play.
struct TKart {
    uint8_t Value = 0;          // face value 1..52
    uint8_t Rank = 0;           // playing rank, Ace 1 .. King 13
    uint8_t Suit = 0;           // 1..4
    uint8_t Side = kBackShown;  // a CardSide: face down or face up
    uint8_t Number = 0;         // card number 1..104
    bool FaceUp() const { return Side == kFaceShown; }
    bool operator==(const TKart&) const = default;
};
using TKarts = std::vector<TKart>;

// Card `number` as the piles keep it, showing its face in a game of `suits`.
TKart MakeKart(int number, CardSide side = kBackShown, int suits = kFourSuits);

// What the next deal does. The values are the commands' tags (new game 0,
// restart 1) and never change.
enum class TDealMode : uint8_t { NewGame = 0, Restart = 1, Loaded = 2 };

// What a move record does. History and saved games store the byte, so the
// values never change; a record read from a file may hold any byte.
enum TMoveType : uint8_t { kColumnMove = 1, kSuitRemoval = 2, kRowDeal = 3 };

// One move as history and saved games store it, 5 bytes.
struct TMoveItem {
    uint8_t MoveType = 0;  // a TMoveType
    uint8_t FromPile = 0;
    uint8_t ToPile = 0;
    uint8_t Count = 0;
    uint8_t WasFaceUp = 0;  // the CardSide of the card the move uncovered
    bool operator==(const TMoveItem&) const = default;
};

struct TDropTarget {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Pile = 0;
};

struct TMoveRecord {
    int32_t FromPile = 0;
    int32_t FromIndex = 0;
    int32_t Count = 0;
    std::vector<TDropTarget> Targets;
};

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

// A rectangle in table pixels.
struct TRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const TRect&) const = default;
};

// Small pile operations.
void IncLgh(TKarts& pile, int n);  // n > 0 adds zeroed entries
void DecLgh(TKarts& pile, int n);  // removes the top n; fewer left means empty

}  // namespace tarlen
