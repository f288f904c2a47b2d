#pragma once
// The player's aids on the table: the hint and "Можно ли выиграть?", each a
// TPlayerAid, and any aid added later beside them. Any command, a drag, a
// key and every change to the game drop them all at once.

#include <array>

#include "Hint.h"
#include "WinCheck.h"

class QLabel;
class THintMarks;

class TPlayerAids {
public:
    // The hint frames its move on `marks`; both aids speak on `commentary`.
    TPlayerAids(const tarlen::TEngine& engine, THintMarks* marks, QLabel* commentary,
                QObject* owner);

    THint& Hint() { return *hint_; }
    TWinCheck& WinCheck() { return *winCheck_; }
    void CancelAll();
    // The table changed: every aid drops what it was doing and what it said.
    void TableChanged();

private:
    THint* hint_;
    TWinCheck* winCheck_;
    std::array<TPlayerAid*, 2> all_;
};
