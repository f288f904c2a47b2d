// What helps the player beyond the table: the hint, numbered and winnable
// deals, and the statistics of games played and won.
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

#include "CardGlides.h"
#include "MainWindow.h"
#include "Shuffle.h"
#include "StatisticsDialog.h"
#include "TableAccessible.h"

void TForm1::CancelsHint(QAction* command) {
    connect(command, &QAction::triggered, this, [this] {
        if (hint_) hint_->Cancel();
        if (winCheck_) winCheck_->Cancel();
    });
}

void TForm1::CanWinClick() {
    if (engine_.StopSaver()) return;  // the command only ends the card saver
    winCheck_->Start();
}

void TForm1::HintClick() {
    if (engine_.StopSaver()) return;  // the command only ends the card saver
    hint_->Start();
}

std::optional<QString> TForm1::AskDealNumber() {
    if (numberHook_) return numberHook_();
    // Text, not a spin box: a spin box drops the digit that takes a number
    // out of range, and would deal a number the player never typed.
    bool ok = false;
    const QString typed = QInputDialog::getText(
        this, tr("Выбрать игру"),
        tr("Номер игры (от %1 до %2):").arg(tarlen::kFirstDealNumber).arg(tarlen::kLastDealNumber),
        QLineEdit::Normal,
        QString::number(engine_.DealNumber() != 0 ? engine_.DealNumber()
                                                  : tarlen::kFirstDealNumber),
        &ok, Qt::WindowFlags(), Qt::ImhDigitsOnly);
    if (!ok) return std::nullopt;
    return typed;
}

void TForm1::ChooseGameClick() {
    if (engine_.StopSaver()) return;
    const std::optional<QString> typed = AskDealNumber();
    if (!typed) return;
    // Blanks between groups of digits are how people write long numbers.
    QString digits = *typed;
    digits.remove(QRegularExpression("\\s"));
    bool ok = false;
    const qulonglong number = digits.toULongLong(&ok);
    if (!ok || number < tarlen::kFirstDealNumber || number > tarlen::kLastDealNumber) {
        // The numbers written out as each language groups digits, which the
        // locale of the desktop need not do.
        static_assert(tarlen::kFirstDealNumber == 1 && tarlen::kLastDealNumber == 999'999'999);
        ShowMessage(tr("Номер игры — целое число от 1 до 999 999 999."));
        return;
    }
    engine_.DealNumbered(static_cast<uint32_t>(number));
}

uint32_t TForm1::NewDealNumber() {
    if (!settings_.WinnableOnly || !winnable_) return 0;
    if (!winnable_->Ready()) Label2->setText(tr("Ищу выигрышную раскладку..."));
    const uint32_t number = winnable_->Take(engine_.NextSuits());
    if (number == 0)
        ShowMessage(tr("Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную."));
    return number;
}

void TForm1::SetDealJudge(DealJudge judge, uint32_t seed) {
    delete winnable_;
    winnable_ = judge ? new TWinnableDeals(std::move(judge), seed, this) : nullptr;
    SetWinnableOnly(settings_.WinnableOnly);
}

void TForm1::SetWinnableOnly(bool on) {
    settings_.WinnableOnly = on;
    // Ready before the next new game.
    if (on && winnable_) winnable_->Prepare(engine_.NextSuits());
}

void TForm1::GameChanged(tarlen::GameEvent event) {
    hint_->Cancel();
    winCheck_->Cancel();
    // A won game keeps nothing, though the table is still shown as it ended.
    // It goes before the win is counted: a kept game found won at the next
    // start is then one whose win was never counted.
    if (event == tarlen::GameEvent::Won && keptGameTaken_) keptGame_.Forget();
    switch (event) {
        case tarlen::GameEvent::Dealt:
            statistics_.Dealt(engine_.DealMode() != tarlen::TDealMode::Loaded, engine_.Suits());
            break;
        case tarlen::GameEvent::Moved:
            statistics_.Moved();
            break;
        case tarlen::GameEvent::Won:
            statistics_.Won();
            break;
        case tarlen::GameEvent::Undone:
        case tarlen::GameEvent::Redone:
            break;
    }
    if (event != tarlen::GameEvent::Won) KeepGame();
    AnnounceTable(Panel3, false);
}

void TForm1::KeepGame() {
    // A replay writes once, at its end; a game put back is already kept.
    if (resuming_ || !keptGameTaken_ || !settings_.Resume || savedGames_->Replaying()) return;
    if (engine_.NoGame())
        keptGame_.Forget();
    else
        keptGame_.Keep(tarlen::KeptGameOf(engine_, statistics_.Count()));
}

void TForm1::ResumeKeptGame() {
    if (std::exchange(keptGameTaken_, true) || !settings_.Resume || !engine_.NoGame()) return;
    const std::optional<tarlen::KeptGame> kept = keptGame_.Take();
    if (!kept) return;
    resuming_ = true;
    const bool resumed = engine_.ResumeGame(kept->Game, kept->Redo, kept->DealNumber);
    resuming_ = false;
    if (!resumed) return;
    statistics_.Resume(kept->Count, engine_.Suits());
    AnnounceTable(Panel3, false);
    // A game left at its winning move (the program ended before the win was
    // told) is won now, from the window's own loop: the card saver runs
    // until a click, which no start may wait for.
    if (engine_.CheckGame()) QTimer::singleShot(0, this, [this] { engine_.FinishWonGame(); });
}

void TForm1::ResumeClick(bool on) {
    settings_.Resume = on;
    Resume1->setChecked(on);
    keptGameTaken_ = true;  // the player's choice, from now on
    if (on)
        KeepGame();
    else
        keptGame_.Forget();
}

void TForm1::AutoSuitsClick(bool on) {
    settings_.AutoSuits = on;
    AutoSuits1->setChecked(on);
    engine_.SetAutoSuits(on);
}

void TForm1::AnimationClick(bool on) {
    settings_.Animation = on;
    Animation1->setChecked(on);
    engine_.SetAnimation(on);
    glides_->SetEnabled(on);
}

void TForm1::FitCardsClick(bool on) {
    SetFitCards(on);
    FormResize();
}

void TForm1::SetFitCards(bool on) {
    settings_.FitCards = on;
    FitCards1->setChecked(on);
    engine_.SetFitColumns(on);
}

void TForm1::SetNextSuits(int suits) {
    settings_.Suits = tarlen::ValidSuits(suits);
    engine_.SetSuits(settings_.Suits);
    SuitsItems[settings_.Suits == 1 ? 0 : settings_.Suits == 2 ? 1 : 2]->setChecked(true);
}

void TForm1::StatisticsClick() {
    StatDlg->SetStatistics(statistics_.Counts());
    StatDlg->exec();
}
