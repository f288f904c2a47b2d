#pragma once
// "Можно ли выиграть?": the all-seeing solver looks at the table as it is
// now, hidden cards and stock included, off the window's thread and within a
// budget, and the commentary says what it found. Any command cancels it.

#include <QObject>
#include <QString>
#include <functional>

#include "PlayerAid.h"
#include "Solver.h"

class QLabel;

enum class WinVerdict { Unknown, Winnable, Lost };

using WinCheckJob = TAidSearch<WinVerdict>::Job;
// Copies what the search needs from the engine; the job ends soon once told
// it is cancelled.
using WinCheckSearch = TAidSearch<WinVerdict>::Search;

class TWinCheck : public QObject, public TPlayerAid {
public:
    TWinCheck(const tarlen::TEngine& engine, QLabel* commentary, WinCheckSearch search,
              QObject* parent);

    // Starts looking at the present table; a look already running is dropped.
    void Start();
    // Stops a look in progress; its answer, should it come, is not shown.
    void Cancel() override { search_.Cancel(); }
    void TableChanged() override { search_.Unsay(); }
    bool Searching() const override { return search_.Running(); }
    void SetSearch(WinCheckSearch search) { search_.SetSearch(std::move(search)); }

    static QString Words(WinVerdict verdict);
    static QString SearchingWords();

private:
    TAidSearch<WinVerdict> search_;
};

// The all-seeing solver within `budget` (its cancel flag the look's own).
WinCheckSearch SolverWinCheck(tarlen::solver::Budget budget);
