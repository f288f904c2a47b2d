#pragma once
// The card pictures: the names of the faces and backs in the card picture
// library, and giving the 104 card controls their faces and their back.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "LibraryNames.h"

class LazyPicture;
class TCard;

// The face of value 1..52: rank text ("2".."10", "J", "D" queen, "K", "A")
// then suit letter ("S", "C", "D", "H"); anything else is the joker "JJ".
QString CardPictureName(uint8_t value);
// Back design `index` (0-based): "bk" + index + 1.
QString BackPictureName(uint8_t index);

// The card control of a card number 1..104, or nullptr when there is none.
using CardLookup = std::function<TCard*(int number)>;

// While one lives, LoadFaces and LoadBacks share one reading of the card
// library instead of each reading it whole: the first showing of the window
// gives the cards their faces and their back from one reading.
class CardLibraryShared {
public:
    CardLibraryShared();
    ~CardLibraryShared();
    CardLibraryShared(const CardLibraryShared&) = delete;
    CardLibraryShared& operator=(const CardLibraryShared&) = delete;
};

// Gives card k (1..104) the face of value v = (k - 1) mod 52 + 1, then
// SetValue(v, kNothingShown): it knows its value and shows nothing yet. Returns what to
// tell the player when the library cannot be loaded or a face does not show
// ("c52.dll not found", or that the library is no usable one); the cards
// still get their values. Empty when every face is there.
QString LoadFaces(const CardLookup& card);

// The face of value 1..52 as LoadFaces last read it (an empty picture before,
// or for another value): for a card told to show another face.
std::shared_ptr<const LazyPicture> LoadedFace(int value);

// A chosen deck's picture of face 1..52 (or its back, asked as 0) for a
// screen of `ratio` at the table's `zoom`; a null picture while it has none.
using DeckPicture = std::function<QImage(int picture, qreal ratio, qreal zoom)>;
inline constexpr int kDeckBack = 0;

// From now on every card shows `faces` in place of our own faces, and
// `back` (when given) in place of our back design; our own show wherever
// they give nothing. Null functions bring our own back. Repaints the cards.
void UseDeck(const CardLookup& card, DeckPicture faces, DeckPicture back);

// Gives every card back design `index` and shows it at once on the cards lying
// face down. When the library cannot be loaded or one of the five designs does
// not show, no card changes and the text to tell the player is returned. A
// design beyond the five gives empty backs, without complaint.
QString LoadBacks(const CardLookup& card, uint8_t index);
