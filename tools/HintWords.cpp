/*
 * Builds the hint's sentence from the move and the cards it finds in the piles. Each index is
 * checked before it is used, and a move that does not fit leaves the switch for the empty string
 * at the end. The piles must be as they were before the move, since the cards are named from where
 * they lie.
 */
#include "HintWords.h"

namespace tarlen::tools {

namespace {

// The form a Russian noun takes after the number `n`: 0 as after 1 (and 21),
// 1 as after 2 to 4, 2 as after 5 to 20.
int PluralForm(int n) {
    // The teens are the exception: 21 gives 0 but 11 gives 2, and 112, whose last two digits are
    // 12, gives 2 as well.
    const int tens = n % 100;
    const int last = n % 10;
    if (last == 1 && tens != 11) return 0;
    if (last >= 2 && last <= 4 && (tens < 12 || tens > 14)) return 1;
    return 2;
}

// AsObject indexes its arrays without a check, so a value must pass here first.
bool Known(int value) { return value >= 1 && value <= kFacesInPack; }

// The card of face value 1..52 as the object of a move: "восьмёрку треф".
std::string AsObject(int value) {
    // Four suits follow one another within each rank: for 26, 25 / 4 = 6 is the eight and 25 % 4 =
    // 1 is clubs.
    static const char* const ranks[] = {"двойку",  "тройку",    "четвёрку", "пятёрку", "шестёрку",
                                        "семёрку", "восьмёрку", "девятку",  "десятку", "валета",
                                        "даму",    "короля",    "туза"};
    static const char* const suits[] = {"пик", "треф", "бубен", "червей"};
    return std::string(ranks[(value - 1) / 4]) + " " + suits[(value - 1) % 4];
}

}  // namespace

std::string HintWords(const std::optional<solver::Move>& move, const TPiles& piles) {
    if (!move) return "Полезных ходов больше не осталось";
    auto pile = [&piles](int column) -> const TKarts& {
        return piles[static_cast<size_t>(kFirstColumn + column)];
    };
    switch (move->kind) {
        case solver::MoveKind::Run: {
            if (move->from >= solver::kColumns || move->to >= solver::kColumns) break;
            const TKarts& from = pile(move->from);
            const TKarts& to = pile(move->to);
            // Keeps the index below inside the pile: with 10 cards and a count of 3, the run
            // starts at index 7.
            if (move->count < 1 || move->count > from.size()) break;
            const int moving = from[from.size() - move->count].Value;
            if (!Known(moving) || (!to.empty() && !Known(to.back().Value))) break;
            std::string words = "Совет: положи " + AsObject(moving);
            words += to.empty() ? " в пустой столбец " + std::to_string(move->to + 1)
                                : " на " + AsObject(to.back().Value);
            // A single card gives form 0 and is named without a count; 3 adds " (3 карты)" and 5
            // adds " (5 карт)".
            if (const int form = PluralForm(move->count); form != 0)
                words += " (" + std::to_string(move->count) + (form == 1 ? " карты)" : " карт)");
            return words;
        }
        case solver::MoveKind::Suit: {
            static const char* const suits[] = {"пики", "трефы", "бубны", "черви"};
            if (move->from >= solver::kColumns || pile(move->from).empty()) break;
            const int suit = pile(move->from).back().Suit;
            if (suit < 1 || suit > 4) break;
            return std::string("Совет: убери собранные ") + suits[suit - 1] + " из столбца " +
                   std::to_string(move->from + 1);
        }
        case solver::MoveKind::Deal:
            return "Совет: сдай новый ряд";
    }
    return {};
}

}  // namespace tarlen::tools
