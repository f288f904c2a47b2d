#include "DealChoice.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "Engine.h"
#include "Shuffle.h"

TDealChoice::TDealChoice(tarlen::TEngine& engine, QWidget* parent, QLabel* commentary,
                         std::function<void(const QString&)> tell)
    : engine_(engine), parent_(parent), commentary_(commentary), tell_(std::move(tell)) {}

TDealChoice::~TDealChoice() = default;

std::optional<QString> TDealChoice::AskDealNumber() {
    if (numberHook_) return numberHook_();
    // Text, not a spin box: a spin box drops the digit that takes a number
    // out of range, and would deal a number the player never typed.
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parent_, QCoreApplication::translate("TForm1", "Выбрать игру"),
                              QCoreApplication::translate("TForm1", "Номер игры (от %1 до %2):")
                                  .arg(tarlen::kFirstDealNumber)
                                  .arg(tarlen::kLastDealNumber),
                              QLineEdit::Normal,
                              QString::number(engine_.DealNumber() != 0 ? engine_.DealNumber()
                                                                        : tarlen::kFirstDealNumber),
                              &ok, Qt::WindowFlags(), Qt::ImhDigitsOnly);
    if (!ok) return std::nullopt;
    return typed;
}

void TDealChoice::ChooseGameClick() {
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
        tell_(
            QCoreApplication::translate("TForm1", "Номер игры — целое число от 1 до 999 999 999."));
        return;
    }
    engine_.DealNumbered(static_cast<uint32_t>(number));
}

void TDealChoice::SetDealJudge(DealJudge judge, uint32_t seed) {
    winnable_.reset();
    if (judge) winnable_ = std::make_unique<TWinnableDeals>(std::move(judge), seed);
    SetWinnableOnly(winnableOnly_);
}

void TDealChoice::SetWinnableOnly(bool on, bool lookNow) {
    winnableOnly_ = on;
    // Ready before the next new game.
    if (on && lookNow && winnable_) winnable_->Prepare(engine_.NextSuits());
}

uint32_t TDealChoice::NewDealNumber() {
    if (!winnableOnly_ || !winnable_) return 0;
    if (!winnable_->Ready())
        commentary_->setText(QCoreApplication::translate("TForm1", "Ищу выигрышную раскладку..."));
    const uint32_t number = winnable_->Take(engine_.NextSuits());
    if (number == 0)
        tell_(QCoreApplication::translate(
            "TForm1", "Не удалось найти раскладку, которая наверняка сходится. Сдаю обычную."));
    return number;
}

void TDealChoice::Stop() {
    if (winnable_) winnable_->Stop();
}
