/*
 * Runs the two lessons on the form's shared engine and player aids. The analysis reports through a
 * callback to Finished, which builds the choices its result allows, has Choose put them to the
 * player, then rewinds the game and either plays the winning line or marks a move. The game is
 * disowned before the first demonstrated move and before the analysis starts, so neither can yield
 * a counted win.
 */
#include "GameLessons.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "GameKeeper.h"
#include "MainWindow.h"
#include "PlayerAids.h"

namespace {

// The context must be the one given in the QT_TRANSLATE_NOOP marks below; with another, no
// translation is found and the Russian source is shown.
QString Said(const char* source) { return QCoreApplication::translate("TGameLessons", source); }

}  // namespace

// The hook runs before each demonstrated move, but Disown acts only on the first: after it the
// keeper no longer holds the game as the player's.
TGameLessons::TGameLessons(TForm1& form) : form_(form) {
    // The demonstration's moves are not the player's.
    form_.Aids().Demonstration().SetOnMove([this] { form_.Keeper().Disown(); });
}

void TGameLessons::DemonstrationClick() {
    TDemonstration& demonstration = form_.Aids().Demonstration();
    // Read before CancelAll, which can end the demonstration; read after it, a click meant to stop
    // it could start it again.
    const bool running = demonstration.Running();
    form_.Aids().CancelAll();
    if (running || form_.Engine().StopSaver()) return;
    demonstration.Start();
}

void TGameLessons::AnalyseClick() {
    tarlen::TEngine& engine = form_.Engine();
    if (engine.StopSaver()) return;  // the command only ends the card saver
    if (engine.NoGame()) return;
    // Looking at the face-down cards takes the game from the player: asked
    // first, unless the game is no longer the player's or has nothing left.
    if (form_.Keeper().PlayersGame() && !form_.Aids().NoMovesLeft() &&
        !form_.Ask(Said(QT_TRANSLATE_NOOP(
            "TGameLessons",
            "Разбор партии смотрит на все карты, и на закрытые тоже. После него эта партия "
            "уже не будет считаться твоей: в таблицу чемпионов она не попадёт, а в статистике "
            "будет считаться невыигранной.\n\nРазобрать партию?"))))
        return;
    // Before the search, not after: a game already counted as played becomes a loss here, whatever
    // comes of the analysis.
    form_.Keeper().Disown();
    form_.Aids().Analysis().Start([this](const Analysis& analysis) { Finished(analysis); });
}

void TGameLessons::Finished(const Analysis& analysis) {
    last_ = analysis;
    const QString words = TAnalysisAid::Words(analysis, form_.Engine());
    form_.Label2->clear();
    // With 40 moves made and the last winnable table after 25, all three are offered; after 40,
    // only Watch and Close; with -1, only Close.
    std::vector<Choice> offered;
    // A table known winnable other than the present one can be gone back to.
    const bool back = analysis.lastWinnable >= 0 && analysis.lastWinnable < analysis.moves;
    if (back) offered.push_back(Choice::GoBack);
    if (analysis.lastWinnable >= 0) offered.push_back(Choice::Watch);
    offered.push_back(Choice::Close);
    const Choice choice = Choose(words, offered);
    // The second test covers a choice hook that answers with something not offered: GoBack must
    // not be given -1.
    if (choice == Choice::Close || analysis.lastWinnable < 0) return;
    // Asked for while the engine still holds the whole game, before GoBack takes moves off it.
    const HintMove lost = TAnalysisAid::MoveAfter(analysis, form_.Engine());
    GoBack(analysis.lastWinnable);
    // Tables are numbered by the moves made to reach them, so the table after 25 moves is the one
    // before move 26.
    const int next = analysis.lastWinnable + 1;
    if (choice == Choice::Watch) {
        // The line starts at the last winnable table, so the rewind must come first; when that is
        // the present table, GoBack undoes nothing.
        form_.Aids().Demonstration().StartLine(analysis.line);
        return;
    }
    // Marked only after the rewind, as the frames are worked out from the piles as they stand.
    form_.Aids().Hint().Mark(lost);
    form_.Label2->setText(
        analysis.verdict == tarlen::solver::HistoryVerdict::LostAt
            //: %1: the number of the move marked on the table
            ? Said(QT_TRANSLATE_NOOP("TGameLessons",
                                     "Стол перед ходом %1. Отмеченный ход проиграл партию: "
                                     "сыграй иначе"))
                  .arg(next)
            : Said(QT_TRANSLATE_NOOP("TGameLessons",
                                     "Стол перед ходом %1: отсюда партию ещё можно выиграть"))
                  .arg(next));
}

// Undoes until `moves` are left: from 40 to 25 takes fifteen undos. A count already at or below
// `moves` changes nothing.
void TGameLessons::GoBack(int moves) {
    tarlen::TEngine& engine = form_.Engine();
    // Many moves back at once: the cards jump there.
    const tarlen::TEngine::GlideHold atOnce(engine);
    while (engine.MoveCount() > moves) {
        const int32_t before = engine.MoveCount();
        engine.UndoMov();
        if (engine.MoveCount() == before) break;  // nothing more could be undone
    }
}

TGameLessons::Choice TGameLessons::Choose(const QString& text, const std::vector<Choice>& offered) {
    // A hook answers in place of the box, so no modal loop is entered.
    if (choiceHook_) return choiceHook_(text, offered);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tarlen"), text, QMessageBox::NoButton,
                    &form_);
    std::vector<std::pair<QAbstractButton*, Choice>> buttons;
    for (Choice choice : offered) {
        QString label;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        switch (choice) {
            case Choice::GoBack:
                label = Said(QT_TRANSLATE_NOOP("TGameLessons", "Вернуться и сыграть иначе"));
                break;
            case Choice::Watch:
                label = Said(QT_TRANSLATE_NOOP("TGameLessons", "Показать выигрыш"));
                break;
            case Choice::Close:
                label = Said(QT_TRANSLATE_NOOP("TGameLessons", "Закрыть"));
                // The only button with the reject role, so Qt takes Escape or closing the box as
                // this one.
                role = QMessageBox::RejectRole;
                break;
        }
        buttons.emplace_back(box.addButton(label, role), choice);
    }
    box.exec();
    for (const auto& [button, choice] : buttons)
        if (box.clickedButton() == button) return choice;
    return Choice::Close;
}
