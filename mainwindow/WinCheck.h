#pragma once
// "Можно ли выиграть?": the all-seeing solver looks at the table as it is
// now, hidden cards and stock included, off the window's thread and within a
// budget, and the commentary says what it found. Any command cancels it.

#include <QObject>
#include <QString>
#include <functional>

#include "SearchRun.h"

class QLabel;

namespace tarlen {
class TEngine;
}

enum class WinVerdict { Unknown, Winnable, Lost };

// Runs on the window's thread and copies what the search needs from the
// engine; the job it gives runs on another thread and ends soon once told it
// is cancelled.
using WinCheckJob = TSearchRun<WinVerdict>::Job;
using WinCheckSearch = std::function<WinCheckJob(const tarlen::TEngine&)>;

class TWinCheck : public QObject {
public:
    TWinCheck(const tarlen::TEngine& engine, QLabel* commentary, WinCheckSearch search,
              QObject* parent);

    // Starts looking at the present table; a look already running is dropped.
    void Start();
    // Stops a look in progress; its answer, should it come, is not shown.
    void Cancel();
    bool Searching() const { return run_.Running(); }
    void SetSearch(WinCheckSearch search) { search_ = std::move(search); }

    static QString Words(WinVerdict verdict);
    static QString SearchingWords();

private:
    const tarlen::TEngine& engine_;
    QLabel* commentary_;
    WinCheckSearch search_;
    TSearchRun<WinVerdict> run_;
};

// The all-seeing solver within `nodes` positions.
WinCheckSearch SolverWinCheck(uint64_t nodes);
