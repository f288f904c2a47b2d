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

namespace {

QString Prompt() {
    return QCoreApplication::translate("TForm1", "Номер игры (от %1 до %2):")
        .arg(tarlen::kFirstDealNumber)
        .arg(tarlen::kLastDealNumber);
}

QString OutOfRange() {
    // The numbers written out as each language groups digits, which the
    // locale of the desktop need not do.
    static_assert(tarlen::kFirstDealNumber == 1 && tarlen::kLastDealNumber == 999'999'999);
    return QCoreApplication::translate("TForm1", "Номер игры — целое число от 1 до 999 999 999.");
}

// The deal a typed number names; nothing for a number the game has no deal for.
std::optional<uint32_t> DealNumberOf(QString typed) {
    // Blanks between groups of digits are how people write long numbers.
    typed.remove(QRegularExpression("\\s"));
    bool ok = false;
    const qulonglong number = typed.toULongLong(&ok);
    if (!ok || number < tarlen::kFirstDealNumber || number > tarlen::kLastDealNumber) return {};
    return static_cast<uint32_t>(number);
}

// Text, not a spin box: a spin box drops the digit that takes a number out
// of range, and would deal a number the player never typed. A number out of
// range keeps the question open, saying why, with the number chosen to be
// typed over.
class DealNumberQuestion : public QInputDialog {
public:
    DealNumberQuestion(QWidget* parent, uint32_t shown) : QInputDialog(parent) {
        setObjectName("ChooseGameDialog");
        setWindowTitle(QCoreApplication::translate("TForm1", "Выбрать игру"));
        setLabelText(Prompt());
        setInputMode(QInputDialog::TextInput);
        setTextValue(QString::number(shown));
        setInputMethodHints(Qt::ImhDigitsOnly);
    }

    void done(int result) override {
        if (result == Accepted && !DealNumberOf(textValue())) {
            setLabelText(Prompt() + '\n' + OutOfRange());
            if (auto* edit = findChild<QLineEdit*>()) {
                edit->setFocus();
                edit->selectAll();
            }
            return;
        }
        QInputDialog::done(result);
    }
};

}  // namespace

std::optional<uint32_t> TDealChoice::AskDealNumber() {
    if (numberHook_) {
        for (QString problem;; problem = OutOfRange()) {
            const std::optional<QString> typed = numberHook_(problem);
            if (!typed) return {};
            if (const std::optional<uint32_t> number = DealNumberOf(*typed)) return number;
        }
    }
    DealNumberQuestion question(
        parent_, engine_.DealNumber() != 0 ? engine_.DealNumber() : tarlen::kFirstDealNumber);
    if (question.exec() != QDialog::Accepted) return {};
    return DealNumberOf(question.textValue());
}

void TDealChoice::ChooseGameClick() {
    if (engine_.StopSaver()) return;
    if (const std::optional<uint32_t> number = AskDealNumber()) engine_.DealNumbered(*number);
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
