// The demonstration and the analysis of a game on the real window: a game
// lost at a known move (../solver/LostGame.h) analysed, gone back to and
// won, the demonstration stopped by a key, and neither's win the player's.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "../solver/LostGame.h"
#include "GameLessons.h"
#include "PicturePanel.h"
#include "TableText.h"
#include "WindowFixture.h"

using tarlen::test::kLosingMove;
using tarlen::test::kLostGameMoves;
using tarlen::test::PlayLostGame;
using tarlen::test::PrepareTable;
using Choice = TGameLessons::Choice;

namespace {

struct Lessons : WindowFixture {
    Lessons() : WindowFixture("[Settings]\nRules=1387\n") {
        form->Aids().Demonstration().SetPace(20);
        form->Lessons().SetChoiceHook([this](const QString& text, const std::vector<Choice>& o) {
            said << text;
            offered = o;
            return choice;
        });
    }
    tarlen::TEngine& e() { return engine(); }
    QString Comment() { return form->Label2->text(); }
    void Analyse() {
        form->Commands().Analyse1->trigger();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !form->Aids().Analysis().Searching(); }, 20000));
        QApplication::processEvents();
    }
    // The card saver after a win is stopped as soon as it shows.
    void StopSaverWhenShown() {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, [this] {
            if (e().SaverRunning() && form->Panel1->isVisible()) form->Saver().Panel1Click();
        });
        poll->start(20);
    }
    // The game is won, the window says it is not the player's win, and
    // neither the champions nor the statistics take it: `played` as played
    // (the player's own moves made it count), none as won.
    void ExpectAWinThatIsNotThePlayers(uint32_t played) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return e().NoGame(); }, 20000));
        EXPECT_TRUE(e().CheckGame());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Comment().contains("не твоя"); }, 5000));
        EXPECT_FALSE(form->Form5->isVisible());
        const tarlen::TSuitsStatistics s = form->Keeper().Statistics().Counts();
        EXPECT_EQ(s.One.Won + s.Two.Won + s.Four.Won, 0u);
        EXPECT_EQ(s.One.Played + s.Two.Played + s.Four.Played, played);
    }
    Choice choice = Choice::Close;
    QStringList said;
    std::vector<Choice> offered;
};

}  // namespace

TEST(Analysis, NamesTheLosingMoveAndGoesBackBeforeItKeepingTheRestAsRedo) {
    Lessons t;
    PlayLostGame(t.e());
    const auto lostTable = t.e().Piles();
    Lessons before;  // the same game stopped before its losing move
    PlayLostGame(before.e(), kLosingMove - 1);

    t.choice = Choice::GoBack;
    t.Analyse();
    EXPECT_EQ(t.questions, 1);  // moves were left: asked first
    ASSERT_EQ(t.said.size(), 1);
    EXPECT_EQ(t.said[0],
              "Партию можно было выиграть до хода 4: положи двойку треф в пустой столбец 2 (2 "
              "карты). После этого хода выигрыша уже не было.");
    EXPECT_EQ(t.offered, (std::vector{Choice::GoBack, Choice::Watch, Choice::Close}));
    EXPECT_FALSE(t.form->Keeper().PlayersGame());

    // The table before move 4, the losing move framed, the later moves as redo.
    EXPECT_EQ(t.e().Piles(), before.e().Piles());
    EXPECT_EQ(t.e().MoveCount(), kLosingMove - 1);
    EXPECT_EQ(t.e().UndoCount(), kLostGameMoves - kLosingMove + 1);
    EXPECT_TRUE(t.form->Aids().Hint().Shown());
    EXPECT_EQ(t.form->Aids().Hint().Frames().size(), 2u);
    EXPECT_EQ(t.Comment(), "Стол перед ходом 4. Отмеченный ход проиграл партию: сыграй иначе");
    for (int i = 0; i < kLostGameMoves - kLosingMove + 1; ++i) t.e().RedoMov();
    EXPECT_EQ(t.e().Piles(), lostTable);
}

TEST(Analysis, TheWinningLineIsPlayedToAWinThatNoChampionsTableTakes) {
    Lessons t;
    t.form->Button2Click(tarlen::TDealMode::NewGame);  // a dealt game, which counts
    PlayLostGame(t.e());
    t.choice = Choice::Watch;
    t.StopSaverWhenShown();
    t.Analyse();
    ASSERT_TRUE(t.form->Aids().Demonstration().Running());
    EXPECT_EQ(t.e().MoveCount(), kLosingMove - 1);
    t.ExpectAWinThatIsNotThePlayers(1);
}

TEST(Analysis, AskedFirstOnAGameInProgressAndRefusedChangesNothing) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Lessons t;
        PlayLostGame(t.e(), kLosingMove - 1);
        const auto table = t.e().Piles();
        t.answerYes = yes;
        t.Analyse();
        EXPECT_EQ(t.questions, 1);
        EXPECT_EQ(t.form->Keeper().PlayersGame(), !yes);
        EXPECT_EQ(t.said, yes ? QStringList{"Эту партию ещё можно выиграть: ни один ход её не "
                                            "проиграл."}
                              : QStringList{});
        EXPECT_EQ(t.e().Piles(), table);
        EXPECT_EQ(t.e().MoveCount(), kLosingMove - 1);
    }
}

TEST(Analysis, AnyCommandCancelsAnAnalysisInProgress) {
    Lessons t;
    PlayLostGame(t.e());
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    t.form->Aids().Analysis().SetSearch([stopped](const tarlen::TEngine&) -> AnalysisJob {
        return [stopped](const std::atomic<bool>& cancelled) {
            while (!cancelled.load()) QThread::msleep(2);
            stopped->store(true);
            return Analysis{};
        };
    });
    // A under a Russian layout (the Cyrillic ef on the same key, code 38).
    QKeyEvent down(QEvent::KeyPress, 0x0424, Qt::NoModifier, 38, 0, 0, QString("ф"));
    QApplication::sendEvent(t.form.get(), &down);
    ASSERT_TRUE(t.form->Aids().Analysis().Searching());
    EXPECT_EQ(t.Comment(), TAnalysisAid::SearchingWords());
    t.form->Commands().Hint1->trigger();
    EXPECT_FALSE(t.form->Aids().Analysis().Searching());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped->load(); }, 2000));
    QTest::qWait(50);
    EXPECT_TRUE(t.said.isEmpty());  // nothing claimed
    EXPECT_NE(t.Comment(), TAnalysisAid::SearchingWords());
}

TEST(Demonstration, PlaysOrdinaryMovesAndAKeyStopsItAtOnce) {
    Lessons t;
    t.form->Button2Click(tarlen::TDealMode::NewGame);
    TDemonstration& demo = t.form->Aids().Demonstration();
    demo.SetPace(100);
    // D under a Russian layout (the Cyrillic ve on the same key, code 40).
    QKeyEvent down(QEvent::KeyPress, 0x0412, Qt::NoModifier, 40, 0, 0, QString("в"));
    QApplication::sendEvent(t.form.get(), &down);
    ASSERT_TRUE(demo.Running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return demo.MovesMade() >= 3; }, 10000));
    EXPECT_TRUE(t.Comment().startsWith("Демонстрация: ")) << t.Comment().toStdString();
    EXPECT_FALSE(t.form->Keeper().PlayersGame());

    QTest::keyClick(t.form.get(), Qt::Key_Escape);
    EXPECT_FALSE(demo.Running());
    const int made = demo.MovesMade();
    const auto table = t.e().Piles();
    QTest::qWait(300);  // no further move comes
    EXPECT_EQ(t.e().Piles(), table);
    EXPECT_EQ(demo.MovesMade(), made);
    EXPECT_EQ(t.Comment(), "Демонстрация остановлена");
    // Its moves are the game's own: kept in the history and undone as any.
    ASSERT_GE(t.e().MoveCount(), made);
    const int32_t moves = t.e().MoveCount();
    t.e().UndoMov();
    EXPECT_EQ(t.e().MoveCount(), moves - 1);
}

TEST(Demonstration, ItsWinEntersNoChampionsTableAndCountsAsNotWon) {
    Lessons t;
    t.form->Button2Click(tarlen::TDealMode::NewGame);
    PrepareTable(t.e(), {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H", "AH"}, 0, "SCDSCDH");
    t.StopSaverWhenShown();
    t.form->Commands().Demo1->trigger();
    t.ExpectAWinThatIsNotThePlayers(0);  // not a move of the player's
}

TEST(Demonstration, StopsAndSaysSoWhenNoUsefulMoveIsLeft) {
    Lessons t;
    PlayLostGame(t.e());
    t.form->Commands().Demo1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.form->Aids().Demonstration().Running(); }, 10000));
    EXPECT_EQ(t.Comment(), TDemonstration::NoMovesWords());
    EXPECT_TRUE(t.form->Aids().NoMovesLeft());
    // The analysis is offered beside the commentary.
    EXPECT_TRUE(t.form->Commands().AnalyseOffer->isVisible());
}
