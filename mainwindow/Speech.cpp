#include "Speech.h"

#include "WindowPort.h"

namespace {

int Band(int r) {  // A 0..20, B 21..40, C 41..60, D 61..80, E 81..99
    if (r <= 20) return 0;
    if (r <= 40) return 1;
    if (r <= 60) return 2;
    if (r <= 80) return 3;
    return 4;
}

// The Russian noun after a number of places: one, two to four, five and more.
int Plural(int n) { return n == 1 ? 0 : (n <= 4 ? 1 : 2); }

QString PlacesText(int n, int band) {
    static const char* const pieces[4][3][2] = {
        {{"Это можно покласть в ", " стопоку"},
         {"Это можно покласть в ", " стопки"},
         {"Это можно покласть в ", " стопок"}},
        {{"", " место ждет это"}, {"", " места ждут этого"}, {"", " мест ждут этого"}},
        {{"Можно положить. (", " место)"},
         {"Можно положить. (", " места)"},
         {"Можно положить. (", " мест)"}},
        {{"Имеется ", " место для этой пачки"},
         {"Имеется ", " места для этой пачки"},
         {"Имеется ", " мест для этой пачки"}},
    };
    if (band == 4) return QString::fromUtf8("Число возможных кандидатов :") + QString::number(n);
    const auto& piece = pieces[band][Plural(n)];
    return QString::fromUtf8(piece[0]) + QString::number(n) + QString::fromUtf8(piece[1]);
}

}  // namespace

std::optional<QString> SpeechText(int code, int r) {
    static const char* const nowhere[5] = {"Никуда не поставишь", "Это не перетаскивается",
                                           "Просто так посмотри", "Это невозможно никуда покласть",
                                           "Отпусти ее пожалуйста"};
    static const char* const dealt[5] = {"Раздача успешно завершена", "Состояние:- начало игры",
                                         "С этого и начнем", "Вот такой расклад у нас нынче",
                                         "Роздано. Можно начинать"};
    if (code < 0 || code > tarlen::kSpeechDealt) return std::nullopt;
    if (code == tarlen::kSpeechClear) return QString();
    const int band = Band(r);
    if (code == tarlen::kSpeechNowhere) return QString::fromUtf8(nowhere[band]);
    if (code == tarlen::kSpeechDealt) return QString::fromUtf8(dealt[band]);
    return PlacesText(code, band);
}
