#pragma once
// What a card is called, in words and in signs, in the player's language.

#include <QCoreApplication>
#include <QString>

// How a text is put into the player's language: QCoreApplication::translate,
// or, where no application has translators, a translator of one's own.
using TextTranslator = QString (*)(const char* context, const char* source,
                                   const char* disambiguation, int n);

// The name a screen reader speaks for the card of face value 1..52: "дама
// пик", or "закрытая карта" for a card lying face down. An unknown value gives
// an empty name.
QString SpokenCard(int value, bool faceUp = true);
// The card of face value 1..52 as the object of a move, as the hint names it:
// "восьмёрку треф" in "положи восьмёрку треф на девятку червей" (empty for
// an unknown value).
QString CardAsObject(int value, TextTranslator translate = &QCoreApplication::translate);
// The four suits of a complete run, as in "hearts" (suit 1..4; empty for
// another).
QString SuitsName(int suit, TextTranslator translate = &QCoreApplication::translate);
