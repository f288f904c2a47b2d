#pragma once
// What a screen reader says of the piles, in the player's language: "колода:
// 4 раздачи", "пустой столбец 3", "2 закрытые, открыта: семёрка пик".

#include <QString>

namespace tarlen {
class TEngine;
}

// The name of pile 0..18 as it stands now.
QString SpokenPileName(const tarlen::TEngine& engine, int pile);
// What lies on pile 0..18: hidden cards counted, face-up ones named bottom
// first, from card `from` of a column up.
QString SpokenPileContents(const tarlen::TEngine& engine, int pile, int from = 0);
