#pragma once
// The player's aids on the table: the hint, "Можно ли выиграть?", the
// demonstration and the analysis of the game, each a TPlayerAid. Any
// command, a drag, a key and every change to the game drop them all at
// once, but for the demonstration's own moves.

#include <array>

#include "AnalysisAid.h"
#include "Demonstration.h"
#include "Hint.h"
#include "WinCheck.h"

class QAction;
class QLabel;
class THintMarks;

class TPlayerAids {
public:
    // The hint frames its move on `marks`; the aids speak on `commentary`.
    TPlayerAids(tarlen::TEngine& engine, THintMarks* marks, QLabel* commentary, QObject* owner);

    THint& Hint() { return *hint_; }
    TWinCheck& WinCheck() { return *winCheck_; }
    TDemonstration& Demonstration() { return *demonstration_; }
    TAnalysisAid& Analysis() { return *analysis_; }
    void CancelAll();
    // The table changed: every aid drops what it was doing and what it said.
    void TableChanged();

    // The command offered beside the commentary once an aid found no useful
    // move left on the table; it goes when the table changes.
    void SetAnalyseOffer(QAction* offer) { offer_ = offer; }
    // An aid found no useful move left on the table as it stands.
    bool NoMovesLeft() const { return noMovesLeft_; }

private:
    void NoMoves();

    THint* hint_;
    TWinCheck* winCheck_;
    TDemonstration* demonstration_;
    TAnalysisAid* analysis_;
    std::array<TPlayerAid*, 4> all_;
    QAction* offer_ = nullptr;
    bool noMovesLeft_ = false;
};
