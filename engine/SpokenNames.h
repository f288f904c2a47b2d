#pragma once
// What a screen reader says of cards and piles, in Russian (UTF-8): "дама
// пик", "закрытая карта", "пустая колонка 3", "колода: 4 раздачи".

#include <string>

namespace tarlen {

class TEngine;

// A card of face value 1..52 as seen face up; an unknown value gives "".
std::string SpokenCard(int value);
// A card as the player sees it: its name face up, "закрытая карта" face down.
std::string SpokenCard(int value, bool faceUp);
// The name of pile 0..18 as it stands now.
std::string SpokenPileName(const TEngine& engine, int pile);
// What lies on pile 0..18: hidden cards counted, face-up ones named bottom
// first, from card `from` of a column up.
std::string SpokenPileContents(const TEngine& engine, int pile, int from = 0);

}  // namespace tarlen
