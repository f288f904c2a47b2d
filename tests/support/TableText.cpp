#include "TableText.h"

#include <sstream>
#include <stdexcept>

namespace tarlen::test {

namespace {

const std::string kRanks = "23456789TJQKA";  // by RankIndex
const std::string kSuits = "SCDH";           // by SuitIndex

}  // namespace

int CardNumber(const std::string& name, std::vector<bool>& used) {
    std::string text = name;
    if (text.size() == 3 && text.substr(0, 2) == "10") text = "T" + text.substr(2);
    if (text.size() != 2) throw std::invalid_argument("bad card " + name);
    const size_t rank = kRanks.find(text[0]);
    const size_t suit = kSuits.find(text[1]);
    if (rank == std::string::npos || suit == std::string::npos)
        throw std::invalid_argument("bad card " + name);
    const int value = FaceValueOf(static_cast<int>(rank) + 2, static_cast<int>(suit) + 1);
    for (int number : {value, value + kFacesInPack}) {
        if (!used[static_cast<size_t>(number)]) {
            used[static_cast<size_t>(number)] = true;
            return number;
        }
    }
    throw std::invalid_argument("a third " + name);
}

std::string CardName(int number) {
    return {kRanks[static_cast<size_t>(RankIndex(number))],
            kSuits[static_cast<size_t>(SuitIndex(number))]};
}

void PrepareTable(TEngine& engine, const std::vector<std::string>& columns, int stock,
                  const std::string& slots, int suits) {
    TPiles piles;
    std::vector<bool> used(kCardCount + 1, false);
    auto put = [&](int pile, int number, bool faceUp) {
        piles[static_cast<size_t>(pile)].push_back(
            MakeKart(number, faceUp ? kFaceShown : kBackShown));
    };
    for (size_t c = 0; c < columns.size(); ++c) {
        std::istringstream words(columns[c]);
        std::string word;
        while (words >> word) {
            const bool faceDown = word.front() == '[';
            if (faceDown) word = word.substr(1, word.size() - 2);
            put(static_cast<int>(c) + kFirstColumn, CardNumber(word, used), !faceDown);
        }
    }
    for (size_t s = 0; s < slots.size(); ++s)
        for (int rank = 13; rank >= 1; --rank) {
            const char r = kRanks[static_cast<size_t>(rank == 1 ? 12 : rank - 2)];
            put(kFirstSlot + static_cast<int>(s), CardNumber({r, slots[s]}, used), true);
        }
    for (int n = 1; n <= kCardCount && stock > 0; ++n) {
        if (used[static_cast<size_t>(n)]) continue;
        used[static_cast<size_t>(n)] = true;
        put(kStock, n, false);
        --stock;
    }
    if (!engine.SetUpTable(piles, suits)) throw std::logic_error("the table was refused");
}

}  // namespace tarlen::test
