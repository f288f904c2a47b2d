#pragma once
// "Статистика": games played and won, the share won and the winning streaks,
// a column for each number of suits played. Shown modally with exec() after
// SetStatistics.

#include <QDialog>

#include "StatisticsFile.h"

class QLabel;

class TStatDlg : public QDialog {
    Q_OBJECT

public:
    explicit TStatDlg(QWidget* parent = nullptr);
    // A column for each number of suits: one, two and four.
    void SetStatistics(const tarlen::TSuitsStatistics& statistics);
    // The value column of `suits`, top to bottom, for tests.
    QStringList Values(int suits = 4) const;

private:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 3;  // one, two and four suits
    QLabel* values_[kColumns][kRows] = {};
};
