#pragma once
// Small card decks in the desktop's layouts, for the tests of the game's
// deck support: every card a white face with a square of its own colour in
// the middle, so a test tells by one pixel which card was drawn where.
//   <folder>/carddecks/svg-whole/    all 52 cards and the back (freedesktop)
//   <folder>/carddecks/svg-missing/  the queen of hearts missing
//   <folder>/carddecks/svg-notsvg/   a deck file that is no SVG
//   <folder>/aisleriot/cards/test_theme.svg  all of them, GNOME's naming

#include <QColor>
#include <QString>

// The mark of picture `picture`: 0 the back, 1..52 the faces by value.
inline QColor TestDeckMark(int picture) {
    return picture == 0 ? QColor(0, 0, 160) : QColor(picture * 4, 255 - picture * 4, 90);
}

// Writes the decks above into `folder`; false when a file cannot be written.
bool WriteTestDecks(const QString& folder);
