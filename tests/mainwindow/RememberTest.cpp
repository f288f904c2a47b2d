// The game kept over a restart, the double-click, "Можно ли выиграть?" and
// the complete suits that go out on their own, on the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "Card.h"
#include "EngineLink.h"
#include "KeptGame.h"
#include "KeptGameFile.h"
#include "PicturePanel.h"
#include "RandomGame.h"
#include "SaveGame.h"
#include "Solver.h"
#include "TableText.h"
#include "WinCheck.h"
#include "WindowFixture.h"

using tarlen::test::PrepareTable;

namespace {

// Runs the real window through whole sessions and checks what it leaves on disk and on the table.
// Most tests set up a table with a numbered deal or PrepareTable, act through the engine, an
// action or the mouse, then compare piles, counters, labels or files. Saved turns the engine's
// game into bytes so that two windows can be compared, and Kept decodes the kept-game file for
// comparison with the engine. ReadAll gives an empty array for a file it cannot open, so existence
// is checked separately where it matters.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Saved(TForm1& form) {
    const std::vector<uint8_t> bytes = tarlen::EncodeSavedGame(tarlen::SavedGameOf(form.Engine()));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Reads the file anew at each call, so a check after another move sees what that move wrote. The
// span points into the local bytes, which stay alive until ReadKeptGame returns. Assert that the
// result holds a value before using the arrow on it.
std::optional<tarlen::KeptGame> Kept(const WindowFixture& f) {
    const QByteArray bytes = ReadAll(f.KeptGamePath());
    return tarlen::ReadKeptGame(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
}

}  // namespace

TEST(KeptGame, ClosingKeepsTheGameAndTheNextStartPutsItBack) {
    WindowFixture first("[Settings]\nRules=1391\n");
    first.engine().DealNumbered(4321);
    for (int i = 0; i < 3; ++i) first.engine().Card1Click();
    first.engine().UndoMov();
    const QByteArray saved = Saved(*first.form);
    const auto piles = first.engine().Piles();
    first.form->close();
    ASSERT_TRUE(QFile::exists(first.KeptGamePath()));

    // The next start, on the same files.
    const std::unique_ptr<TForm1> started =
        first.NextStart([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    TForm1& next = *started;
    EXPECT_EQ(Saved(next), saved);
    EXPECT_EQ(next.Engine().Piles(), piles);
    EXPECT_EQ(next.Engine().RedoList().size(), 1u);
    EXPECT_EQ(next.Engine().DealNumber(), 4321u);
    EXPECT_EQ(next.findChild<QLabel*>("StatusPanel2")->text(), "Игра № 4321");
    EXPECT_TRUE(next.Commands().Redo1->isEnabled());
    // Counted once, when its first move was made: neither lost at closing
    // nor counted again.
    EXPECT_EQ(next.Keeper().Statistics().Counts().For(4).Played, 1u);
    next.Engine().Card1Click();
    EXPECT_EQ(next.Keeper().Statistics().Counts().For(4).Played, 1u);
}

TEST(KeptGame, EveryMoveIsKeptAndNothingIsKeptWithoutAGame) {
    WindowFixture f("[Settings]\nRules=1391\n");
    EXPECT_FALSE(QFile::exists(f.KeptGamePath()));  // no game yet
    f.engine().DealNumbered(17);
    f.engine().Card1Click();
    // Killed now, the game would lose nothing.
    ASSERT_TRUE(Kept(f));
    EXPECT_EQ(Kept(f)->Game, tarlen::SavedGameOf(f.engine()));
    f.engine().UndoMov();
    EXPECT_EQ(Kept(f)->Redo, f.engine().RedoList());

    // Switched off, it keeps nothing, from now on.
    f.form->Commands().Resume1->trigger();
    EXPECT_FALSE(QFile::exists(f.KeptGamePath()));
    f.engine().Card1Click();
    f.form->close();
    EXPECT_FALSE(QFile::exists(f.KeptGamePath()));
    EXPECT_TRUE(ReadAll(f.IniPath()).contains("Resume=0"));
}

TEST(KeptGame, AWonGameKeepsNothingAndADamagedOneIsSetAside) {
    WindowFixture f("[Settings]\nRules=1391\n");
    f.engine().DealNumbered(17);
    f.engine().Card1Click();
    ASSERT_TRUE(QFile::exists(f.KeptGamePath()));
    PrepareTable(f.engine(), {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"}, 0, "SCDSCDH");
    QTimer::singleShot(50, f.form.get(), [&f] { f.form->Saver().Panel1Click(); });
    QTimer::singleShot(300, f.form.get(), [&f] { f.form->Form5->close(); });
    ASSERT_TRUE(f.engine().AutoMove(f.engine().Piles()[1][0].Number));
    EXPECT_TRUE(f.engine().NoGame());
    EXPECT_FALSE(QFile::exists(f.KeptGamePath()));
    f.form->close();  // a copy still open would keep a game of its own

    QFile damaged(f.KeptGamePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a game");
    damaged.close();
    QStringList messages;
    const std::unique_ptr<TForm1> started =
        f.NextStart([&](const QString& text) { messages << text; });
    TForm1& again = *started;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Файл начатой партии испорчен."))
        << messages[0].toStdString();
    EXPECT_EQ(ReadAll(f.KeptGamePath() + ".damaged"), "not a game");
    EXPECT_TRUE(again.Engine().NoGame());
}

TEST(KeptGame, TheLongestGameTheFileHoldsIsReadBackAndNoLongerOneIsWritten) {
    const tarlen::KeptGame longest =
        tarlen::test::ToAndFroGame(2 * tarlen::kMostSavedMoves, tarlen::kMostSavedMoves);
    ASSERT_EQ(tarlen::EncodeKeptGame(longest).size(), tarlen::kLargestKeptGame);
    QTemporaryDir dir;
    QStringList told;
    TKeptGameFile file([&told](const QString& text) { told << text; });
    file.SetPath(dir.filePath("tarlen-kept.SOL"));
    file.Keep(longest);
    EXPECT_EQ(file.Take(), longest);
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
    // A move more, and the file keeps the last game it could hold, the
    // player told once.
    tarlen::KeptGame longer = longest;
    longer.Redo.push_back(longer.Redo.front());
    file.Keep(longer);
    file.Keep(longer);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QString::number(tarlen::kMostSavedMoves)));
    EXPECT_EQ(file.Take(), longest);
}

TEST(KeptGame, AGameKeptAtItsWinningMoveIsWonOnceTheWindowIsUp) {
    // A one-suit deal won by the solver's line: kept after the winning
    // move, as a program ended before the win was told leaves it.
    tarlen::solver::Table won;
    won.engine.SetSuits(1);
    won.engine.DealNumbered(2);
    const tarlen::solver::Answer answer =
        tarlen::solver::Solve(tarlen::solver::PositionOf(won.engine), {1e9, 300'000});
    ASSERT_EQ(answer.verdict, tarlen::solver::Verdict::Winnable);
    for (const tarlen::solver::Move& move : answer.line)
        ASSERT_TRUE(tarlen::solver::PlayMove(won.engine, move));
    ASSERT_TRUE(won.engine.CheckGame());
    const std::vector<uint8_t> bytes =
        tarlen::EncodeKeptGame(tarlen::KeptGameOf(won.engine, tarlen::KeptCount::Played));
    // The game played in the window up to its last move, and counted.
    WindowFixture f("[Settings]\nRules=1391\n");
    f.form->Options().SetNextSuits(1);
    f.engine().DealNumbered(2);
    for (size_t i = 0; i + 1 < answer.line.size(); ++i)
        ASSERT_TRUE(tarlen::solver::PlayMove(f.engine(), answer.line[i]));
    f.form->close();
    ASSERT_EQ(f.form->Keeper().Statistics().Counts().For(1).Played, 1u);
    QFile kept(f.KeptGamePath());
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    kept.close();

    TForm1 next;
    next.SetSettingsPath(f.IniPath());
    next.SetStatisticsPath(f.StatisticsPath());
    next.SetKeptGamePath(f.KeptGamePath());
    next.SetMessageHook([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    bool shown = false, saverAfterShow = false;
    QTimer::singleShot(300, &next, [&] {
        saverAfterShow = shown && next.Engine().SaverRunning();
        next.Saver().Panel1Click();
    });
    QTimer::singleShot(600, &next, [&next] { next.Form5->close(); });
    next.show();  // returns at once, the window on the screen
    shown = true;
    ASSERT_TRUE(QTest::qWaitFor([&next] { return next.Engine().NoGame(); }, 3000));
    QTest::qWait(400);
    EXPECT_TRUE(saverAfterShow);
    EXPECT_FALSE(QFile::exists(f.KeptGamePath()));
    EXPECT_EQ(next.Keeper().Statistics().Counts().For(1).Won, 1u);
    EXPECT_EQ(next.Keeper().Statistics().Counts().For(1).Played, 1u);
}

TEST(KeptGame, AGameTheComputerTookStaysNotThePlayersOverARestart) {
    // A one-suit deal played in the window by the solver's line up to its
    // last move, then taken from the player (as the demonstration or the
    // analysis takes it).
    tarlen::solver::Table line;
    line.engine.SetSuits(1);
    line.engine.DealNumbered(2);
    const tarlen::solver::Answer answer =
        tarlen::solver::Solve(tarlen::solver::PositionOf(line.engine), {1e9, 300'000});
    ASSERT_EQ(answer.verdict, tarlen::solver::Verdict::Winnable);
    WindowFixture f("[Settings]\nRules=1391\n");
    f.form->Options().SetNextSuits(1);
    f.engine().DealNumbered(2);
    for (size_t i = 0; i + 1 < answer.line.size(); ++i)
        ASSERT_TRUE(tarlen::solver::PlayMove(f.engine(), answer.line[i]));
    f.form->Keeper().Disown();
    // Killed now, the game would come back as it is: no longer the player's.
    ASSERT_TRUE(Kept(f));
    EXPECT_EQ(Kept(f)->Count, tarlen::KeptCount::Disowned);
    f.form->close();

    const std::unique_ptr<TForm1> started =
        f.NextStart([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    TForm1& next = *started;
    next.Form5->SetFolder(f.dir.path());
    ASSERT_FALSE(next.Engine().NoGame());
    EXPECT_FALSE(next.Keeper().PlayersGame());
    bool championsShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next.Engine().SaverRunning() && next.Panel1->isVisible()) next.Saver().Panel1Click();
        if (next.Form5->isVisible()) {
            championsShown = true;
            next.Form5->close();
        }
    });
    poll.start(20);
    ASSERT_TRUE(tarlen::solver::PlayMove(next.Engine(), answer.line.back()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.Label2->text().contains("не твоя"); }, 2000));
    EXPECT_FALSE(championsShown);
    const tarlen::TStatistics counts = next.Keeper().Statistics().Counts().For(1);
    EXPECT_EQ(counts.Played, 1u);
    EXPECT_EQ(counts.Won, 0u);
}

// Restarting a game the computer took deals the cards it has shown again:
// still not the player's; a new game is.
TEST(KeptGame, ARestartOfAGameTheComputerTookIsNotThePlayersEither) {
    WindowFixture f("[Settings]\nRules=1391\n");
    f.engine().DealNumbered(2);
    f.form->Keeper().Disown();
    f.form->Commands().N18->trigger();
    EXPECT_EQ(f.engine().DealMode(), tarlen::TDealMode::Restart);
    EXPECT_FALSE(f.form->Keeper().PlayersGame());
    ASSERT_TRUE(Kept(f));
    EXPECT_EQ(Kept(f)->Count, tarlen::KeptCount::Disowned);
    f.engine().DealNumbered(3);
    EXPECT_TRUE(f.form->Keeper().PlayersGame());
}

TEST(DoubleClick, SendsTheRunToItsPlaceInTheWindow) {
    WindowFixture f("[Settings]\nRules=1391\n");
    // Two presses and releases on one spot, as a player's double-click.
    auto doubleClick = [&](QWidget* card) {
        // Sent to the window, not to the card, so Qt itself finds the widget under the point, as
        // for real input. That is why the point is mapped from card to form coordinates.
        QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, {},
                           card->mapTo(f.form.get(), QPoint(10, 10)));
    };
    PrepareTable(f.engine(), {"[5D] 9H 8S 7S", "9S", "KD"}, 20);
    TMCard* eight = f.Card(f.engine().Piles()[1][2].Number);
    doubleClick(eight);
    EXPECT_EQ(f.engine().Piles()[2].size(), 3u);
    // Column move from pile 1 to pile 2 of two cards, 8S and 7S. The last 1 says that the card
    // under them, 9H, was face up already.
    EXPECT_EQ(f.engine().History().back(), (tarlen::TMoveItem{1, 1, 2, 2, 1}));
    EXPECT_TRUE(eight->isVisible());
    EXPECT_FALSE(f.form->Panel1->isVisible());

    // On the stock it is two clicks, as it always was: a row for each.
    for (const auto& kart : f.engine().Piles()[0])
        if (f.Card(kart.Number)->HasOnClick()) doubleClick(f.Card(kart.Number));
    // One run moved and two rows dealt: 1 + 2 = 3.
    EXPECT_EQ(f.engine().MoveCount(), 3);
}

TEST(CanWin, AnswersOnAWinnableAndOnALostTableAndACommandCancelsIt) {
    WindowFixture f("[Settings]\nRules=1391\n");
    auto answer = [&] {
        f.form->Commands().CanWin1->trigger();
        (void)QTest::qWaitFor([&] { return !f.form->Aids().WinCheck().Searching(); }, 20000);
        QApplication::processEvents();
        return f.form->Label2->text();
    };
    PrepareTable(f.engine(), {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"}, 0, "SCDSCDH");
    EXPECT_EQ(answer(), "Эту партию ещё можно выиграть");
    PrepareTable(f.engine(), {"[KH] AH"}, 0, "SCDSCDH");  // the King is buried for good
    EXPECT_EQ(answer(), "Эту партию уже не выиграть");
    EXPECT_FALSE(f.form->Commands().CanWin1->toolTip().isEmpty());

    // Held back, the answer never shows once a command came first.
    f.form->Aids().WinCheck().SetSearch([](const tarlen::TEngine&) -> WinCheckJob {
        return [](const std::atomic<bool>&) {
            QThread::msleep(300);
            return WinVerdict::Winnable;
        };
    });
    f.form->Commands().CanWin1->trigger();
    EXPECT_EQ(f.form->Label2->text(), TWinCheck::SearchingWords());
    f.form->Commands().Hint1->trigger();
    QTest::qWait(500);
    EXPECT_NE(f.form->Label2->text(), TWinCheck::Words(WinVerdict::Winnable));
}

TEST(AutoSuits, TheOptionIsKeptAndPutsSuitsOut) {
    WindowFixture f("[Settings]\nRules=1391\nAutoSuits=1\n");
    EXPECT_TRUE(f.form->Commands().AutoSuits1->isChecked());
    EXPECT_TRUE(f.engine().AutoSuits());
    PrepareTable(f.engine(), {"[2C] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "AS"}, 10);
    ASSERT_TRUE(f.engine().AutoMove(f.engine().Piles()[2][0].Number));
    EXPECT_EQ(f.engine().MoveCount(), 2);
    EXPECT_EQ(f.engine().Piles()[11].size(), 13u);
    f.form->Commands().AutoSuits1->trigger();
    EXPECT_FALSE(f.engine().AutoSuits());
    f.form->close();
    EXPECT_TRUE(ReadAll(f.IniPath()).contains("AutoSuits=0"));
}
