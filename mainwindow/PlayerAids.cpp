#include "PlayerAids.h"

#include "SolverLink.h"

TPlayerAids::TPlayerAids(const tarlen::TEngine& engine, THintMarks* marks, QLabel* commentary,
                         QObject* owner)
    : hint_(new THint(engine, marks, commentary, SolverHintSearch())),
      winCheck_(new TWinCheck(engine, commentary, SolverWinCheck(WinCheckBudget()), owner)),
      all_{hint_, winCheck_} {}

void TPlayerAids::CancelAll() {
    for (TPlayerAid* aid : all_) aid->Cancel();
}

void TPlayerAids::TableChanged() {
    for (TPlayerAid* aid : all_) {
        aid->Cancel();
        aid->TableChanged();
    }
}
