#pragma once
// The hint's words: the sentence for the move the fair player suggests, as
// the window's commentary line says it and `tarlen-solve --hint` prints it.
// Qt Core alone, so the command line links it too.

#include <QString>
#include <optional>

#include "CardNames.h"
#include "Engine.h"
#include "Position.h"

// A move as the hint names it, columns counted from 1.
struct HintMove {
    enum class Kind { None, Run, Suit, Deal };
    Kind kind = Kind::None;
    int from = 0;   // column 1..10 a run or a suit leaves
    int to = 0;     // column 1..10 a run goes to
    int count = 0;  // cards in the run
    bool operator==(const HintMove&) const = default;
};

// The fair player's move (nothing: no useful move left) as the hint names it.
HintMove ToHintMove(const std::optional<tarlen::solver::Move>& move);
// A move of the game's history as the hint names it (undone: played again).
HintMove ToHintMove(const tarlen::TMoveItem& move);

// "Совет: положи восьмёрку треф на девятку червей" for a move on `piles`,
// which it names; the words for no move at all; and nothing for a move that
// does not fit the table.
QString HintSentence(const HintMove& move, const tarlen::TPiles& piles,
                     TextTranslator translate = &QCoreApplication::translate);
// The same words without the advice, to name a move of the game: "положи
// восьмёрку треф на девятку червей"; nothing for no move, or one that does
// not fit.
QString MoveWords(const HintMove& move, const tarlen::TPiles& piles,
                  TextTranslator translate = &QCoreApplication::translate);
