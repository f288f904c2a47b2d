#pragma once
// The card saver: the table freezes under the picture panel, which shows one
// more random card face at every paint until a click, a key or a command
// ends it.

class QPainter;
class TTableView;

namespace tarlen {
class TEngine;
}

class TCardSaver {
public:
    TCardSaver(tarlen::TEngine& engine, TTableView& table);

    // "Card saver": a run lifted by keys goes back first; a run held with
    // the mouse keeps the picture panel, and the saver waits.
    void Cardsaver2Click();
    // Runs the saver; returns when the player has stopped it.
    void ShowWin();
    // A click on the saver, or a menu opened, stops it.
    void Panel1Click();
    // One more card face on the saver's canvas.
    void OrvPaint2(QPainter& painter);

private:
    tarlen::TEngine& engine_;
    TTableView& table_;
};
