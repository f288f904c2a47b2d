#include "WinCheck.h"

#include <QCoreApplication>
#include <QLabel>

#include "EngineLink.h"
#include "Solver.h"

TWinCheck::TWinCheck(const tarlen::TEngine& engine, QLabel* commentary, WinCheckSearch search,
                     QObject* parent)
    : QObject(parent),
      search_(engine, commentary, &TWinCheck::SearchingWords, std::move(search), this) {}

QString TWinCheck::SearchingWords() {
    return QCoreApplication::translate("TWinCheck", "Считаю ходы...");
}

QString TWinCheck::Words(WinVerdict verdict) {
    switch (verdict) {
        case WinVerdict::Winnable:
            return QCoreApplication::translate("TWinCheck", "Эту партию ещё можно выиграть");
        case WinVerdict::Lost:
            return QCoreApplication::translate("TWinCheck", "Эту партию уже не выиграть");
        case WinVerdict::Unknown:
            break;
    }
    return QCoreApplication::translate("TWinCheck", "Не знаю: поиск не успел");
}

void TWinCheck::Start() {
    // A change to the table cancels the look, so an answer is for this table.
    search_.Start([this](WinVerdict verdict) { search_.Say(Words(verdict)); });
}

WinCheckSearch SolverWinCheck(tarlen::solver::Budget budget) {
    return [budget](const tarlen::TEngine& engine) -> WinCheckJob {
        // Taken here, on the window's thread; the search has a copy of its own.
        const tarlen::solver::Position position = tarlen::solver::PositionOf(engine);
        return [position, budget](const std::atomic<bool>& cancelled) {
            tarlen::solver::Budget own = budget;
            own.cancel = &cancelled;
            switch (tarlen::solver::Solve(position, own).verdict) {
                case tarlen::solver::Verdict::Winnable:
                    return WinVerdict::Winnable;
                case tarlen::solver::Verdict::Unwinnable:
                    return WinVerdict::Lost;
                default:
                    return WinVerdict::Unknown;
            }
        };
    };
}
