#pragma once
// What the SVG module gives the game: one parsed deck, its elements drawn by
// name. The game links no SVG code itself; the module that does is loaded
// only when a deck is chosen (DeckModule).

#include <QByteArray>
#include <QRectF>
#include <QString>

class QPainter;

class DeckDrawer {
public:
    virtual ~DeckDrawer() = default;
    // Whether the deck has an element of that id.
    virtual bool Has(const QString& element) const = 0;
    // Element `element` drawn to fill `target` of `painter`.
    virtual void Draw(QPainter& painter, const QString& element, const QRectF& target) = 0;
};

// The module's one entry: the deck parsed from `bytes` (SVG, or SVG
// compressed with gzip), or nullptr when they are no SVG it can draw.
using OpenDeckFunction = DeckDrawer* (*)(const QByteArray& bytes);
inline constexpr char kOpenDeckSymbol[] = "TarlenOpenSvgDeck";
