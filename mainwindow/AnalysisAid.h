#pragma once
// "Разбор партии": the all-seeing solver goes back through the game's
// history, off the window's thread and within a budget in positions, for
// the last table from which the game could still be won (solver/
// GameAnalysis.h). It sees the face-down cards; any command cancels it.
// What it found is told in words the window shows the player.

#include <QObject>
#include <QString>

#include "GameAnalysis.h"
#include "HintSentence.h"
#include "PlayerAid.h"

class QLabel;

using Analysis = tarlen::solver::HistoryAnalysis;
using AnalysisJob = TAidSearch<Analysis>::Job;
// Copies the game's history from the engine; the job ends soon once told
// it is cancelled.
using AnalysisSearch = TAidSearch<Analysis>::Search;

class TAnalysisAid : public QObject, public TPlayerAid {
public:
    TAnalysisAid(const tarlen::TEngine& engine, QLabel* commentary, AnalysisSearch search,
                 QObject* parent);

    // Looks through the game on the table; `done` gets what was found,
    // unless a command or a change to the table cancelled it first.
    bool Start(std::function<void(const Analysis&)> done);
    void Cancel() override { search_.Cancel(); }
    void TableChanged() override { search_.Unsay(); }
    bool Searching() const override { return search_.Running(); }
    void SetSearch(AnalysisSearch search) { search_.SetSearch(std::move(search)); }

    static QString SearchingWords();
    // What the window says of `analysis` of the game on `engine`'s table.
    static QString Words(const Analysis& analysis, const tarlen::TEngine& engine);
    // The losing move, or with none proven the move after the last table
    // known winnable, as the hint names it on the table before it.
    static HintMove MoveAfter(const Analysis& analysis, const tarlen::TEngine& engine);

private:
    TAidSearch<Analysis> search_;
};

// The all-seeing solver over the history within `budget` (its cancel flag
// the look's own).
AnalysisSearch SolverAnalysis(tarlen::solver::AnalysisBudget budget = {});
