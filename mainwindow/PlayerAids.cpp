/*
 * Builds four aids on one engine and commentary line, passes cancels and table changes on to them,
 * and shows or hides the offer as they report.
 */
#include "PlayerAids.h"

#include <QAction>

#include "SolverLink.h"

// all_ copies the four pointers, so it must stay declared after them.
TPlayerAids::TPlayerAids(tarlen::TEngine& engine, THintMarks* marks, QLabel* commentary,
                         QObject* owner)
    : hint_(new THint(engine, marks, commentary, SolverHintSearch())),
      winCheck_(new TWinCheck(engine, commentary, SolverWinCheck(WinCheckBudget()), owner)),
      demonstration_(new TDemonstration(engine, commentary, SolverHintSearch(), owner)),
      analysis_(new TAnalysisAid(engine, commentary, SolverAnalysis(), owner)),
      all_{hint_, winCheck_, demonstration_, analysis_} {
    hint_->SetOnNoMoves([this] { NoMoves(); });
    demonstration_->SetOnNoMoves([this] { NoMoves(); });
}

void TPlayerAids::CancelAll() {
    for (TPlayerAid* aid : all_) aid->Cancel();
}

void TPlayerAids::TableChanged() {
    for (TPlayerAid* aid : all_) {
        // The demonstration's own move leaves it, and what it says, be.
        if (aid->Moving()) continue;
        // A look still running would otherwise answer about the old table.
        aid->Cancel();
        aid->TableChanged();
    }
    // Reached after the demonstration's own moves too, though that aid was skipped.
    noMovesLeft_ = false;
    if (offer_) offer_->setVisible(false);
}

void TPlayerAids::NoMoves() {
    // Set even when no offer was given, so NoMovesLeft() still answers.
    noMovesLeft_ = true;
    if (offer_) offer_->setVisible(true);
}
