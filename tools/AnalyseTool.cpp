#include "AnalyseTool.h"

#include <ostream>
#include <string>

#include "HintWords.h"
#include "ToolWords.h"

namespace tarlen::tools {

namespace {

std::string Verdict(const solver::HistoryAnalysis& analysis, const TGameCore& game) {
    switch (analysis.verdict) {
        case solver::HistoryVerdict::StillWinnable:
            return "still winnable";
        case solver::HistoryVerdict::NeverWinnable:
            return "never winnable";
        case solver::HistoryVerdict::LostAt: {
            // The move named on the table it was made on.
            TGameCore before = game;
            while (before.MoveCount() >= analysis.lostAt) before.Undo();
            const TMoveItem& move = game.History()[static_cast<size_t>(analysis.lostAt - 1)];
            return "lost at move " + std::to_string(analysis.lostAt) + ": " +
                   MoveWords(move, before.Piles());
        }
        case solver::HistoryVerdict::Unknown:
            break;
    }
    if (analysis.cancelled) return "unknown: the search was stopped";
    // What was proven, table k named as the table after move k.
    std::string proven = "unknown: ";
    if (analysis.lastWinnable > 0)
        proven += "winnable after move " + std::to_string(analysis.lastWinnable);
    else
        proven += analysis.lastWinnable == 0 ? "winnable at the start" : "no win found";
    // Unknown: the tables between the two were not decided.
    if (analysis.firstLost <= analysis.moves)
        proven +=
            ", lost after move " + std::to_string(analysis.firstLost) + ", undecided in between";
    else
        proven += ", no table proven lost";
    return proven;
}

}  // namespace

std::optional<SavedGame> AnalyseAndTell(const TGameCore& game, const solver::AnalysisBudget& budget,
                                        std::ostream& out, std::ostream& err) {
    const solver::HistoryAnalysis analysis = solver::AnalyseGame(game, budget);
    out << Verdict(analysis, game) << '\n';
    if (analysis.lastWinnable >= 0)
        out << "a win from move " << analysis.lastWinnable + 1 << " on, in " << analysis.line.size()
            << " moves\n";
    out << analysis.nodes << " positions" << std::endl;
    if (analysis.lastWinnable < 0) return std::nullopt;
    TGameCore won = game;
    if (!solver::PlayLineFrom(won, analysis.lastWinnable, analysis.line)) {
        err << "tarlen-solve: "
            << Say(QT_TRANSLATE_NOOP("SolveTool", "the game refused the solver's line")) << '\n';
        return std::nullopt;
    }
    // The moves taken back to get there were not the player's undos.
    SavedGame saved = SavedGameOf(won);
    saved.UndoCount = game.UndoCount();
    return saved;
}

}  // namespace tarlen::tools
