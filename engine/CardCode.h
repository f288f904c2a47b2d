#pragma once
// The card code: what a card number tells of its card. Cards 1..104 are two
// identical packs, 1..52 and 53..104; a card's face value 1..52 runs Two of
// spades, Two of clubs, Two of diamonds, Two of hearts, Three of spades, and
// so on to the Ace of hearts. The suit counts a game is dealt in are here
// too. Every part of the game (engine, solver, tools, cards) decodes a card
// with these and nowhere else.

#include <array>

namespace tarlen {

constexpr int kPacks = 2;
constexpr int kFacesInPack = 52;
constexpr int kCardCount = kPacks * kFacesInPack;
constexpr int kSuitsInPack = 4;  // suit codes 1 spades, 2 clubs, 3 diamonds, 4 hearts
constexpr int kRanksInSuit = 13;
constexpr int kAceRank = 14;  // an Ace's card rank; it plays as 1

constexpr bool IsCardNumber(int number) { return number >= 1 && number <= kCardCount; }
constexpr bool IsFaceValue(int value) { return value >= 1 && value <= kFacesInPack; }

// The face value 1..52 of card `number`; a face value stays what it is.
constexpr int FaceValue(int number) {
    return number > kFacesInPack ? number - kFacesInPack : number;
}
// 0 for a Two .. 12 for an Ace, and 0..3 for spades .. hearts.
constexpr int RankIndex(int number) { return (FaceValue(number) - 1) / kSuitsInPack; }
constexpr int SuitIndex(int number) { return (FaceValue(number) - 1) % kSuitsInPack; }
// The card has two ranks: the card rank of its picture (2..14, Ace high) and
// the playing rank the rules compare (1..13, Ace low).
constexpr int SuitCode(int number) { return SuitIndex(number) + 1; }
constexpr int CardRank(int number) { return RankIndex(number) + 2; }
constexpr int PlayingRank(int number) {
    const int rank = CardRank(number);
    return rank >= kAceRank ? 1 : rank;
}
// The face value of the card of card rank `rank` (2..14) and suit code `suit`.
constexpr int FaceValueOf(int rank, int suit) { return kSuitsInPack * (rank - 2) + suit; }

// How many suits the two packs are dealt in: four as they are, two (the
// clubs play as spades and the diamonds as hearts: four suits of each) or one
// (every card a spade: eight spade suits). The card numbers and the shuffle
// stay the same; only the faces the numbers show change.
constexpr int kOneSuit = 1;
constexpr int kTwoSuits = 2;
constexpr int kFourSuits = 4;
// The suit counts in the order the game lists them: menus, dialogs, files.
constexpr std::array<int, 3> kSuitCounts{kOneSuit, kTwoSuits, kFourSuits};
constexpr int ValidSuits(int suits) {
    return suits == kOneSuit || suits == kTwoSuits ? suits : kFourSuits;
}
// The place of `suits` in kSuitCounts (that of four for any other number).
constexpr int SuitCountIndex(int suits) {
    return suits == kOneSuit ? 0 : suits == kTwoSuits ? 1 : 2;
}
// The suit a card of suit code `suit` plays as in a game of `suits` suits.
constexpr int SuitIn(int suit, int suits) {
    if (suits == kOneSuit) return 1;
    if (suits == kTwoSuits) return suit <= 2 ? 1 : kSuitsInPack;
    return suit;
}
// The face value 1..52 card `number` shows in a game of `suits` suits.
constexpr int FaceValueIn(int number, int suits) {
    return FaceValueOf(CardRank(number), SuitIn(SuitCode(number), suits));
}
// How many of the 104 cards show each face of suit `suit` in a game of
// `suits` suits: two in four suits, four spades and hearts in two, eight
// spades in one, and none of a suit the game does not show.
constexpr int CopiesOfFace(int suit, int suits) {
    int copies = 0;
    for (int s = 1; s <= kSuitsInPack; ++s) copies += SuitIn(s, suits) == suit ? kPacks : 0;
    return copies;
}

}  // namespace tarlen
