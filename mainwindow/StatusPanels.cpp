#include "StatusPanels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <algorithm>

#include "CardCode.h"
#include "Fonts.h"
#include "Shuffle.h"

namespace {

const QColor kOlive(128, 128, 0);

}  // namespace

TStatusPanels::TStatusPanels(QStatusBar* bar) : bar_(bar) {
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::WindowText, kOlive);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        panel->setFont(FontOf(kSansFamilies, 15, true));
        panel->setPalette(palette);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(50);
        bar->addWidget(panel, i == 2 ? 1 : 0);
        panels_[static_cast<size_t>(i)] = panel;
    }
    panels_[2]->setMinimumWidth(0);
    panels_[2]->setMaximumWidth(QWIDGETSIZE_MAX);
}

// The texts keep the window's translation context, where they have always been.
QString TStatusPanels::CounterText(int panel, int32_t count) {
    return panel == 0 ? QCoreApplication::translate("TForm1", "Moves:%1").arg(count)
                      : QCoreApplication::translate("TForm1", "Undo moves:%1").arg(count);
}

QString TStatusPanels::DealText(uint32_t number, int suits) {
    // Four suits go without saying, as they always have.
    if (number != 0 && suits == tarlen::kFourSuits)
        return QCoreApplication::translate("TForm1", "Игра № %1").arg(number);
    if (number != 0)
        return QCoreApplication::translate("TForm1", "Игра № %1, %n масть",
                                           "the deal's number and its suits", suits)
            .arg(number);
    if (suits != tarlen::kFourSuits)
        return QCoreApplication::translate("TForm1", "%n масть", "a loaded game's suits", suits);
    return {};
}

void TStatusPanels::ShowCounters(int32_t moves, int32_t undos) {
    panels_[0]->setText(CounterText(0, moves));
    panels_[1]->setText(CounterText(1, undos));
}

void TStatusPanels::ShowDeal(uint32_t number, int suits) {
    panels_[2]->setText(DealText(number, suits));
}

int TStatusPanels::Room(int panel, const QString& text) const {
    const QLabel* label = Panel(panel);
    return label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() +
           2 * label->margin() + label->fontMetrics().averageCharWidth();
}

int TStatusPanels::CounterRoom(int panel) const {
    return Room(panel, CounterText(panel, kLongGameMoves));
}

void TStatusPanels::SetCounterWidth(int panel, int width) {
    if (panel >= 0 && panel < 2) Panel(panel)->setFixedWidth(std::max(width, CounterRoom(panel)));
}

int TStatusPanels::SmallestWidth() const {
    return CounterRoom(0) + CounterRoom(1) + Room(2, DealText(tarlen::kLastDealNumber, 2)) +
           4 * bar_->layout()->spacing() + bar_->contentsMargins().left() +
           bar_->contentsMargins().right();
}
