// The command line's hint says what the window's hint says, word for word.
#include <gtest/gtest.h>

#include "Headless.h"
#include "Hint.h"
#include "HintWords.h"
#include "SolverLink.h"
#include "TableText.h"

namespace {

using tarlen::solver::Move;
using tarlen::solver::MoveKind;

TEST(Hint, TheToolSaysWhatTheWindowSays) {
    // Cards to name, an empty column, a complete suit, and runs of one to
    // twelve cards; every move the tool could be asked about, fitting the
    // table or not.
    tarlen::HeadlessTable<> table;
    tarlen::test::PrepareTable(table.engine,
                               {"[3C] 8C", "9H", "", "[4D] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS",
                                "[2D] 7D 6D 5D", "[5C] QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"});
    const tarlen::TPiles& piles = table.engine.Piles();
    std::vector<std::optional<Move>> moves{std::nullopt, Move{MoveKind::Deal, 0, 0, 0}};
    for (uint8_t from = 0; from < 10; ++from) {
        moves.push_back(Move{MoveKind::Suit, from, 0, 13});
        for (uint8_t to = 0; to < 10; ++to)
            for (uint8_t count = 1; count <= 13; ++count)
                if (to != from) moves.push_back(Move{MoveKind::Run, from, to, count});
    }
    int named = 0;
    for (const std::optional<Move>& move : moves) {
        const QString words = THint::Words(ToHintMove(move), piles);
        EXPECT_EQ(QString::fromStdString(tarlen::tools::HintWords(move, piles)), words);
        named += !words.isEmpty();
    }
    EXPECT_GT(named, 40);
}

}  // namespace
