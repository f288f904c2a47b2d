#include "StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CardCode.h"
#include "Fonts.h"

namespace {
// One column for each number of suits a game is dealt in.
constexpr auto kColumnSuits = tarlen::kSuitCounts;
}  // namespace

TStatDlg::TStatDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("StatDlg");
    setWindowTitle(tr("Статистика"));
    setFont(FontOf(kSerifFamilies, 15));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(18);
    const char* names[] = {QT_TR_NOOP("Сыграно игр:"), QT_TR_NOOP("Выиграно:"),
                           QT_TR_NOOP("Процент побед:"), QT_TR_NOOP("Побед подряд сейчас:"),
                           QT_TR_NOOP("Больше всего побед подряд:")};
    const QString headings[] = {tr("Одна масть"), tr("Две масти"), tr("Четыре масти")};
    for (int row = 0; row < kRows; ++row)
        grid->addWidget(new QLabel(tr(names[row]), this), row + 1, 0);
    for (int column = 0; column < kColumns; ++column) {
        auto* heading = new QLabel(headings[column], this);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heading, 0, column + 1);
        for (int row = 0; row < kRows; ++row) {
            QLabel* value = new QLabel(this);
            value->setObjectName(QString("StatValue%1_%2").arg(kColumnSuits[column]).arg(row));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setFont(FontOf(kSerifFamilies, 15, true));
            grid->addWidget(value, row + 1, column + 1);
            values_[column][row] = value;
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(buttons, kRows + 1, 0, 1, kColumns + 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TStatDlg::SetStatistics(const tarlen::TSuitsStatistics& all) {
    for (int column = 0; column < kColumns; ++column) {
        const tarlen::TStatistics& s = all.For(kColumnSuits[column]);
        const QString texts[] = {QString::number(s.Played), QString::number(s.Won),
                                 QString("%1%").arg(s.WinPercent()), QString::number(s.Streak),
                                 QString::number(s.BestStreak)};
        for (int row = 0; row < kRows; ++row) values_[column][row]->setText(texts[row]);
    }
}

QStringList TStatDlg::Values(int suits) const {
    QStringList list;
    for (const QLabel* label : values_[tarlen::SuitCountIndex(suits)]) list << label->text();
    return list;
}
