// The command line's hint says what the window's hint says, word for word,
// and always in the game's Russian.
#include <gtest/gtest.h>

#include "GameLanguage.h"
#include "Headless.h"
#include "HintSentence.h"
#include "HintWords.h"
#include "TableText.h"

namespace {

using tarlen::solver::Move;
using tarlen::solver::MoveKind;

// Cards to name, an empty column, a complete suit, and runs of one to
// thirteen cards.
void PrepareHintTable(tarlen::TEngine& engine) {
    tarlen::test::PrepareTable(engine,
                               {"[3C] 8C", "9H", "", "[4D] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS",
                                "[2D] 7D 6D 5D", "[5C] QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"});
}

TEST(Hint, TheToolSaysWhatTheWindowSays) {
    // Every move the tool could be asked about, fitting the table or not.
    tarlen::HeadlessTable<> table;
    PrepareHintTable(table.engine);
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
        const QString words = HintSentence(ToHintMove(move), piles);
        EXPECT_EQ(QString::fromStdString(tarlen::tools::HintWords(move, piles)), words);
        named += !words.isEmpty();
    }
    EXPECT_GT(named, 40);
}

TEST(Hint, TheToolSpeaksRussianWhateverTheWindowSpeaks) {
    const GameTranslators english(GameLanguage::English);
    tarlen::HeadlessTable<> table;
    PrepareHintTable(table.engine);
    const tarlen::TPiles& piles = table.engine.Piles();
    const struct {
        Move move;
        const char* words;
    } cases[] = {
        {{MoveKind::Run, 4, 0, 3}, "Совет: положи семёрку бубен на восьмёрку треф (3 карты)"},
        {{MoveKind::Run, 3, 2, 12}, "Совет: положи даму пик в пустой столбец 3 (12 карт)"},
        {{MoveKind::Run, 0, 1, 1}, "Совет: положи восьмёрку треф на девятку червей"},
        {{MoveKind::Suit, 3, 0, 13}, "Совет: убери собранные пики из столбца 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(tarlen::tools::HintWords(c.move, piles), c.words);
    EXPECT_EQ(tarlen::tools::HintWords(std::nullopt, piles), "Полезных ходов больше не осталось");
    // The window follows the player's language meanwhile.
    EXPECT_EQ(HintSentence(ToHintMove(cases[0].move), piles).toStdString(),
              "Hint: put the seven of diamonds on the eight of clubs (3 cards)");
}

}  // namespace
