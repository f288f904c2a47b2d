#pragma once
// How large a table pixel is on the screen. The engine lays the table out in
// table pixels; when the cards fit the window, the window makes each table
// pixel larger, so the cards, their places and the spaces between them grow
// together. Everything that turns the engine's places into widgets, or a
// pointer into the engine's places, goes through the zoom of its table.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "Model.h"

class QWidget;

class TableZoom {
public:
    // The table's zoom, as last set on it (1 when never set).
    static TableZoom Of(const QWidget* table);
    // Sets the zoom of `table` from now on.
    static void Set(QWidget* table, qreal factor);
    // The zoom for a table panel of `screenSize`: 1 up to the table of the
    // smallest window, then growing with the side that has the least room,
    // in steps of 1/kSteps.
    static qreal Fitted(QSize screenSize);
    static constexpr int kSteps = 16;
    // The table of the smallest window, in its own pixels: the size at which
    // the zoom is still 1.
    static constexpr QSize kFirstTable{640, 372};

    TableZoom() = default;
    explicit TableZoom(qreal factor) : factor_(factor > 0 ? factor : 1) {}
    qreal Factor() const { return factor_; }
    bool None() const { return factor_ == 1; }

    // Table pixels to screen pixels, and back.
    int Screen(int tablePixels) const;
    QPoint Screen(tarlen::TPoint at) const { return {Screen(at.x), Screen(at.y)}; }
    QRect Screen(const tarlen::TRect& r) const;
    int Table(int screenPixels) const;
    // How many whole table pixels `screenPixels` hold.
    int Fitting(int screenPixels) const;
    QPoint Table(QPoint at) const { return {Table(at.x()), Table(at.y())}; }
    // A card's size on the screen.
    QSize Card() const { return {Screen(tarlen::kCardWidth), Screen(tarlen::kCardHeight)}; }

private:
    qreal factor_ = 1;
};
