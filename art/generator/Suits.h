#pragma once
// The four suit symbols as outlines, and the colours the pack uses.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

enum class Suit { Spades = 1, Clubs = 2, Diamonds = 3, Hearts = 4 };

inline bool IsRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

// The symbol filling `box` (its width and height kept apart, so a symbol may be
// drawn slimmer or broader than its usual shape).
QPainterPath SuitPath(Suit suit, const QRectF& box);

// The ink of a suit on a white card.
QColor SuitInk(Suit suit);

namespace ink {
inline const QColor kRed(200, 16, 32);
inline const QColor kBlack(20, 20, 28);
inline const QColor kGold(222, 170, 40);
inline const QColor kBorder(70, 70, 78);
}  // namespace ink
