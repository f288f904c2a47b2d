/*
 * Checks the Russian wording of the commentary line and of the spoken descriptions of cards and
 * piles. The commentary cases call SpeechText directly with a code and a number r that selects the
 * phrase, so no table is needed. The pile cases lay out a table on a headless engine and compare
 * the names and contents read back from it.
 */
#include <gtest/gtest.h>

#include "CardNames.h"
#include "Headless.h"
#include "Speech.h"
#include "SpokenNames.h"
#include "TableText.h"

TEST(Speech, TextsByCodeAndBand) {
    struct Case {
        int code, r;
        const char* text;
    };
    // Neighbouring r values pin the band edges: 20 and 21, 60 and 61, 80 and 81 fall in different
    // bands. Code 0 still returns a value, an empty text, unlike the codes above 22.
    const Case cases[] = {
        {1, 41, "Можно положить. (1 место)"},
        {1, 60, "Можно положить. (1 место)"},
        {3, 21, "3 места ждут этого"},
        {7, 0, "Это можно покласть в 7 стопок"},
        {1, 20, "Это можно покласть в 1 стопоку"},
        {4, 61, "Имеется 4 места для этой пачки"},
        {20, 80, "Имеется 20 мест для этой пачки"},
        {2, 81, "Число возможных кандидатов :2"},
        {5, 99, "Число возможных кандидатов :5"},
        {21, 40, "Это не перетаскивается"},
        {21, 99, "Отпусти ее пожалуйста"},
        {22, 0, "Раздача успешно завершена"},
        {22, 75, "Вот такой расклад у нас нынче"},
        {0, 50, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " @ " << c.r);
        const auto text = SpeechText(c.code, c.r);
        // Must stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->toStdString(), c.text);
    }
}

TEST(Speech, CodesAbove22LeaveTheLineAlone) {
    for (int r : {0, 50, 99}) {
        EXPECT_FALSE(SpeechText(23, r).has_value());
        EXPECT_FALSE(SpeechText(255, r).has_value());
    }
}

TEST(SpokenNames, CardsAndPilesHaveRussianNames) {
    // A value is (rank - 2) * 4 + suit, so 41 = (12 - 2) * 4 + 1 is the queen of spades. The
    // values just outside 1 to 52 give an empty name.
    const std::pair<int, const char*> cards[] = {{41, "дама пик"},
                                                 {52, "туз червей"},
                                                 {1, "двойка пик"},
                                                 {34, "десятка треф"},
                                                 {15, "пятёрка бубен"},
                                                 {0, ""},
                                                 {53, ""}};
    for (auto [value, name] : cards) EXPECT_EQ(SpokenCard(value).toStdString(), name) << value;
    EXPECT_EQ(SpokenCard(41, false), "закрытая карта");

    tarlen::HeadlessTable<> table;
    // Being a reference, it also shows the second table laid out below.
    const tarlen::TEngine& e = table.engine;
    tarlen::test::PrepareTable(table.engine, {"[9H] [2C] 8S 7S", "QD", ""}, 40, "H");
    const struct {
        int pile, from;
        QString name, contents;
    } piles[] = {
        {0, 0, "колода: 4 раздачи", "40 карт"},
        {3, 0, "пустой столбец 3", "пусто"},
        {1, 0, "столбец 1", "2 закрытые, открыты: восьмёрка пик, семёрка пик"},
        {1, 3, "столбец 1", "2 закрытые, открыта: семёрка пик"},
        {2, 0, "столбец 2", "открыта: дама бубен"},
        {11, 0, "место для масти 1", "собраны черви"},
        {12, 0, "место для масти 2", "пусто"},
    };
    // Starting at index 3 drops the open eight from column 1, yet both closed cards are still
    // counted.
    for (const auto& p : piles) {
        SCOPED_TRACE(p.pile);
        EXPECT_EQ(SpokenPileName(e, p.pile), p.name);
        EXPECT_EQ(SpokenPileContents(e, p.pile, p.from), p.contents);
    }
    // The Russian counts: one, two to four, five and more.
    tarlen::test::PrepareTable(table.engine, {"[9H] 8S", "[2C] [3C] [4C] [5C] [6C] 7C"}, 10);
    // Ten cards make one deal, as 40 made four above.
    EXPECT_EQ(SpokenPileName(e, 0), "колода: 1 раздача");
    EXPECT_EQ(SpokenPileContents(e, 1), "1 закрытая, открыта: восьмёрка пик");
    EXPECT_EQ(SpokenPileContents(e, 2), "5 закрытых, открыта: семёрка треф");
}
