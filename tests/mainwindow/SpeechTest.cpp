#include <gtest/gtest.h>

#include "Speech.h"

TEST(Speech, TextsByCodeAndBand) {
    struct Case {
        int code, r;
        const char* text;
    };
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
