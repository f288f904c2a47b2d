#pragma once
// Keyboard play in the window: which keys move the engine's mark and carry
// runs, the frame drawn around the pile or place the mark stands on, and,
// while a run is held, faint frames around the other places it may go.

#include <vector>

class QKeyEvent;
class QWidget;

namespace tarlen {
class TEngine;
}

class TKeyboardPlay {
public:
    // The mark lies on `table`, under `heldRun` (the picture of a run carried
    // by keys), which stays on top.
    TKeyboardPlay(tarlen::TEngine& engine, QWidget* table, QWidget* heldRun);

    // One key of keyboard play; false when the key is not one of them.
    bool Key(const QKeyEvent& event);
    // The engine moved, showed or hid the mark, or the table under it
    // changed: the frame follows and assistive tools are told.
    void MarkChanged();

private:
    // While a run is held, every other place it may go is framed faintly.
    void ShowPlaces();

    tarlen::TEngine& engine_;
    QWidget* table_;
    QWidget* heldRun_;
    QWidget* mark_;
    std::vector<QWidget*> places_;  // owned by the table
};
