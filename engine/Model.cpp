#include "Model.h"

#include <cstddef>

namespace tarlen {

TKart MakeKart(int number, CardSide side, int suits) {
    const int value = FaceValueIn(number, ValidSuits(suits));
    TKart kart;
    kart.Side = side;
    kart.Value = static_cast<uint8_t>(value);
    kart.Rank = static_cast<uint8_t>(PlayingRank(value));
    kart.Suit = static_cast<uint8_t>(SuitCode(value));
    kart.Number = static_cast<uint8_t>(number);
    return kart;
}

void IncLgh(TKarts& pile, int n) {
    if (n > 0) pile.resize(pile.size() + static_cast<std::size_t>(n));
}

void DecLgh(TKarts& pile, int n) {
    if (n <= 0) return;
    if (static_cast<std::size_t>(n) >= pile.size())
        pile.clear();
    else
        pile.resize(pile.size() - static_cast<std::size_t>(n));
}

}  // namespace tarlen
