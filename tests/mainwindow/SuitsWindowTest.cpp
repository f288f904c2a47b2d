// Games of one and two suits on the real window: the settings choice, the
// faces the cards show, the status bar, a kept game, and the statistics and
// champions of each number of suits kept apart.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "SettingsDialog.h"
#include "StatisticsDialog.h"
#include "TableText.h"
#include "WindowFixture.h"
#include "support/AnswerModal.h"

using tarlen::TStatistics;
using tarlen::test::PrepareTable;

namespace {

QString DealText(TForm1& form) { return form.findChild<QLabel*>("StatusPanel2")->text(); }

// Every card control shows a face of the given suits (by suit code).
void ExpectFacesOf(TForm1& form, std::initializer_list<int> suits) {
    for (int n = 1; n <= tarlen::kCardCount; ++n) {
        const auto* card = form.findChild<TMCard*>(QString("Card%1").arg(n));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(std::count(suits.begin(), suits.end(), tarlen::SuitCode(card->Value())), 0)
            << "card " << n << " shows " << int{card->Value()};
    }
}

}  // namespace

TEST(SuitsWindow, TheSettingsChoiceDealsTheNextGameAndAKeptGameKeepsItsSuits) {
    WindowFixture f;  // the settings come before every new game
    AnswerModal<TRubDlg>([](TRubDlg* d) {
        QTest::mouseClick(d->SuitsButtons[1], Qt::LeftButton);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    f.form->Commands().N8->trigger();
    ASSERT_EQ(f.engine().Suits(), 2);
    ExpectFacesOf(*f.form, {1, 4});
    const uint32_t number = f.engine().DealNumber();
    EXPECT_EQ(DealText(*f.form), QString("Игра № %1, 2 масти").arg(number));
    EXPECT_TRUE(f.form->findChild<QAction*>("SuitsItem2")->isChecked());
    f.engine().Card1Click();
    const auto piles = f.engine().Piles();
    f.form->close();
    QFile ini(f.IniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Suits=2"));
    ini.close();

    // The next start puts the two-suit game back as it was.
    const std::unique_ptr<TForm1> started =
        f.NextStart([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    TForm1& next = *started;
    EXPECT_EQ(next.Engine().Suits(), 2);
    EXPECT_EQ(next.Engine().Piles(), piles);
    ExpectFacesOf(next, {1, 4});
    EXPECT_EQ(DealText(next), QString("Игра № %1, 2 масти").arg(number));
    // The menu chooses for the next game as the dialog does.
    next.findChild<QAction*>("SuitsItem4")->trigger();
    EXPECT_EQ(next.Engine().NextSuits(), 4);
    EXPECT_EQ(next.Engine().Suits(), 2);
    next.close();
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Suits=4"));
}

TEST(SuitsWindow, AOneSuitWinCountsAndRanksApartFromFourSuits) {
    WindowFixture f("[Settings]\nRules=1391\nSuits=1\n");
    f.engine().DealNumbered(17);
    ExpectFacesOf(*f.form, {1});
    EXPECT_EQ(DealText(*f.form), "Игра № 17, 1 масть");
    f.engine().Card1Click();  // the game counts as played
    PrepareTable(f.engine(), {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"}, 0, "SCDSCDH", 1);
    QString title, file;
    QTimer::singleShot(50, f.form.get(), [&f] { f.form->Saver().Panel1Click(); });
    AnswerModal<TForm5>([&](TForm5* champions) {
        title = champions->windowTitle();
        file = champions->FilePath();
        champions->close();
    });
    ASSERT_TRUE(f.engine().AutoMove(f.engine().Piles()[1][0].Number));
    ASSERT_TRUE(f.engine().NoGame());

    EXPECT_EQ(title, "Список чемпионов — одна масть");
    EXPECT_EQ(file, f.dir.filePath("tarlen1.re"));
    EXPECT_EQ(QFile(file).size(), 32);  // the one result
    EXPECT_FALSE(QFile::exists(f.dir.filePath("tarlen.re")));
    EXPECT_EQ(f.form->Keeper().Statistics().Counts().For(1), (TStatistics{1, 1, 1, 1}));
    EXPECT_EQ(f.form->Keeper().Statistics().Counts().For(4), TStatistics{});

    f.form->StatDlg->SetStatistics(f.form->Keeper().Statistics().Counts());
    EXPECT_EQ(f.form->StatDlg->Values(1), (QStringList{"1", "1", "100%", "1", "1"}));
    EXPECT_EQ(f.form->StatDlg->Values(4), (QStringList{"0", "0", "0%", "0", "0"}));
}
