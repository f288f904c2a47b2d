#pragma once
// Keyboard play in the window: which keys move the engine's mark and carry
// runs, the frame drawn around the pile or place the mark stands on, and,
// while a run is held, faint frames around the other places it may go. A
// run dragged with the mouse shows the same frames: faint ones where it may
// go, and the mark where it would land if let go now.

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
    // The mouse holds a run with its corner at (x, y), in table pixels: the
    // places it may go are framed, the one a drop would take by the mark.
    void MouseDragAt(int x, int y);
    // The mouse let the run go: its frames go with it.
    void MouseDragEnded();

private:
    // While a run is held, every place it may go but `chosen` is framed
    // faintly; `lifted` says whether a run is held.
    void ShowPlaces(bool lifted, int chosen);

    tarlen::TEngine& engine_;
    QWidget* table_;
    QWidget* heldRun_;
    QWidget* mark_;
    std::vector<QWidget*> places_;  // owned by the table
};
