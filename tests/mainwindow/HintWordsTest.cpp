// The command line's hint says what the window's hint says, word for word.
#include <gtest/gtest.h>

#include "HintWords.h"
#include "SolverLink.h"

namespace {

using tarlen::solver::Move;
using tarlen::solver::MoveKind;

TEST(Hint, TheToolSaysWhatTheWindowSays) {
    std::vector<std::optional<Move>> moves{std::nullopt, Move{MoveKind::Deal, 0, 0, 0}};
    for (uint8_t from = 0; from < 10; ++from) {
        moves.push_back(Move{MoveKind::Suit, from, 0, 13});
        for (uint8_t count = 1; count <= 13; ++count)
            moves.push_back(
                Move{MoveKind::Run, from, static_cast<uint8_t>((from + count) % 10), count});
    }
    for (const std::optional<Move>& move : moves)
        EXPECT_EQ(QString::fromStdString(tarlen::tools::HintWords(move)),
                  THint::Words(ToHintMove(move)));
}

}  // namespace
