#include "AnalysisAid.h"

#include <QCoreApplication>
#include <QLabel>

#include "EngineLink.h"

namespace {

QString Said(const char* source) { return QCoreApplication::translate("TAnalysisAid", source); }

// The table before move `move` (1..), the game taken back on a copy.
tarlen::TPiles PilesBefore(const tarlen::TEngine& engine, int move) {
    tarlen::TGameCore before = engine.Core();
    while (before.MoveCount() >= move && before.MoveCount() > 0) before.Undo();
    return before.Piles();
}

}  // namespace

TAnalysisAid::TAnalysisAid(const tarlen::TEngine& engine, QLabel* commentary, AnalysisSearch search,
                           QObject* parent)
    : QObject(parent),
      search_(engine, commentary, &TAnalysisAid::SearchingWords, std::move(search), this) {}

QString TAnalysisAid::SearchingWords() {
    return Said(QT_TRANSLATE_NOOP("TAnalysisAid", "Разбираю партию..."));
}

bool TAnalysisAid::Start(std::function<void(const Analysis&)> done) {
    return search_.Start(std::move(done));
}

HintMove TAnalysisAid::MoveAfter(const Analysis& analysis, const tarlen::TEngine& engine) {
    const int move = analysis.lastWinnable + 1;
    if (analysis.lastWinnable < 0 || move > analysis.moves ||
        static_cast<size_t>(move) > engine.History().size())
        return {};
    return ToHintMove(engine.History()[static_cast<size_t>(move - 1)]);
}

QString TAnalysisAid::Words(const Analysis& analysis, const tarlen::TEngine& engine) {
    using tarlen::solver::HistoryVerdict;
    const int next = analysis.lastWinnable + 1;
    const QString move = MoveWords(MoveAfter(analysis, engine), PilesBefore(engine, next));
    switch (analysis.verdict) {
        case HistoryVerdict::StillWinnable:
            return Said(QT_TRANSLATE_NOOP("TAnalysisAid",
                                          "Эту партию ещё можно выиграть: ни один ход её не "
                                          "проиграл."));
        case HistoryVerdict::NeverWinnable:
            return Said(QT_TRANSLATE_NOOP("TAnalysisAid",
                                          "Эту раздачу нельзя было выиграть никак: выигрыша не "
                                          "было уже с первого хода."));
        case HistoryVerdict::LostAt:
            //: %1: the move's number, %2: the move in the hint's words
            return Said(QT_TRANSLATE_NOOP("TAnalysisAid",
                                          "Партию можно было выиграть до хода %1: %2. После "
                                          "этого хода выигрыша уже не было."))
                .arg(analysis.lostAt)
                .arg(move);
        case HistoryVerdict::Unknown:
            break;
    }
    if (analysis.cancelled) return {};
    QString proven;
    if (analysis.lastWinnable >= 0)
        //: %1: the move's number, %2: the move in the hint's words
        proven = Said(QT_TRANSLATE_NOOP("TAnalysisAid",
                                        "Разбор не успел найти ход, который проиграл партию. "
                                        "Доказано, что до хода %1 (%2) её ещё можно было "
                                        "выиграть."))
                     .arg(next)
                     .arg(move);
    else
        proven = Said(QT_TRANSLATE_NOOP("TAnalysisAid",
                                        "Разбор не успел: выигрыша не нашлось, но и проигрыш с "
                                        "первого хода не доказан."));
    if (analysis.firstLost <= analysis.moves)
        proven +=
            ' ' +
            (analysis.firstLost == analysis.moves
                 ? Said(QT_TRANSLATE_NOOP("TAnalysisAid", "Как стоит сейчас, партия проиграна."))
                 : Said(QT_TRANSLATE_NOOP("TAnalysisAid", "После хода %1 выигрыша уже нет."))
                       .arg(analysis.firstLost));
    return proven;
}

AnalysisSearch SolverAnalysis(tarlen::solver::AnalysisBudget budget) {
    return [budget](const tarlen::TEngine& engine) -> AnalysisJob {
        // Taken here, on the window's thread; the search has copies of its own.
        auto tables = tarlen::solver::HistoryTables(engine.Core());
        return [tables = std::move(tables), budget](const std::atomic<bool>& cancelled) {
            tarlen::solver::AnalysisBudget own = budget;
            own.cancel = &cancelled;
            return tarlen::solver::AnalyseHistory(tables, own);
        };
    };
}
