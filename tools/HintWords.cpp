#include "HintWords.h"

namespace tarlen::tools {

namespace {

// "карту", "карты" or "карт" after the number `n`.
const char* CardsWord(int n) {
    const int tens = n % 100;
    const int last = n % 10;
    if (tens >= 11 && tens <= 14) return "карт";
    if (last == 1) return "карту";
    if (last >= 2 && last <= 4) return "карты";
    return "карт";
}

}  // namespace

std::string HintWords(const std::optional<solver::Move>& move) {
    if (!move) return "Полезных ходов больше не осталось";
    switch (move->kind) {
        case solver::MoveKind::Run:
            return "Совет: переложи " + std::to_string(move->count) + " " + CardsWord(move->count) +
                   " из " + std::to_string(move->from + 1) + "-й стопки в " +
                   std::to_string(move->to + 1) + "-ю";
        case solver::MoveKind::Suit:
            return "Совет: убери собранную масть из " + std::to_string(move->from + 1) +
                   "-й стопки";
        case solver::MoveKind::Deal:
            return "Совет: пора сдавать новый ряд";
    }
    return {};
}

}  // namespace tarlen::tools
