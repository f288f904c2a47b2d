// The hint, numbered and winnable deals, and the statistics on the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <atomic>

#include "Card.h"
#include "CardGlides.h"
#include "EngineLink.h"
#include "GameLink.h"
#include "Headless.h"
#include "HintPlayer.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "PlayedTables.h"
#include "Shuffle.h"
#include "Solver.h"
#include "SolverLink.h"
#include "Speech.h"
#include "StatisticsDialog.h"
#include "TableText.h"
#include "TableView.h"
#include "WholeFile.h"
#include "WinCheck.h"
#include "WindowFixture.h"

using tarlen::test::PrepareTable;

namespace {

struct Aids : WindowFixture {
    Aids() : WindowFixture("[Settings]\nRules=1387\n") {}  // no question, no dialog

    tarlen::TEngine& e() { return engine(); }
    QString Comment() { return form->Label2->text(); }
    QString Panel2() { return form->findChild<QLabel*>("StatusPanel2")->text(); }
    TMCard* At(int pile, int index) {
        return form->findChild<TMCard*>(QString("Card%1").arg(e().Piles()[pile][index].Number));
    }
    // Grabs the top card of `column` and lets it go where it lay.
    void Wiggle(int column) {
        TMCard* card = At(column, static_cast<int>(e().Piles()[column].size()) - 1);
        const QPoint at = form->Panel3->mapTo(form.get(), card->pos() + QPoint(10, 10));
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseMove(form->windowHandle(), at + QPoint(5, 5));
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at + QPoint(5, 5));
    }
    void Choose(uint32_t number) { Type(QString::number(number)); }
    // Types `text` at the question, and cancels it should it ask again; what
    // it said when it asked again goes to `refusals`.
    void Type(const QString& text) {
        refusals.clear();
        form->Deals().SetNumberHook([this, text](const QString& problem) -> std::optional<QString> {
            if (problem.isEmpty()) return text;
            refusals << problem;
            return std::nullopt;
        });
        form->Commands().ChooseGame1->trigger();
    }
    QStringList refusals;
    void FinishHint() {
        (void)QTest::qWaitFor([this] { return !form->Aids().Hint().Searching(); }, 5000);
        QApplication::processEvents();
    }
};

// A search that answers `move` once let go.
struct HeldSearch {
    std::shared_ptr<std::atomic<bool>> go = std::make_shared<std::atomic<bool>>(false);
    HintSearch Of(HintMove move) {
        return [go = go, move](const tarlen::TEngine&) -> HintJob {
            return [go, move](const std::atomic<bool>&) {
                while (!go->load()) QThread::msleep(2);
                return move;
            };
        };
    }
};

const HintMove kRun{HintMove::Kind::Run, 1, 2, 2};

}  // namespace

TEST(Hint, ShowsTheMoveOnTheTableAndInWordsAndChangesNothing) {
    Aids t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS"});
    const auto piles = t.e().Piles();
    const auto counts = std::make_pair(t.e().MoveCount(), t.e().UndoCount());
    HeldSearch search;
    t.form->Aids().Hint().SetSearch(search.Of(kRun));
    search.go->store(true);
    QTest::keyClick(t.form.get(), Qt::Key_H);
    t.FinishHint();

    ASSERT_TRUE(t.form->Aids().Hint().Shown());
    EXPECT_EQ(t.Comment(), "Совет: положи девятку червей на десятку пик (2 карты)");
    const auto& frames = t.form->Aids().Hint().Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0],
              QRect(t.At(1, 1)->pos(), QSize(59, 80)) | QRect(t.At(1, 2)->pos(), QSize(59, 80)));
    EXPECT_EQ(frames[1], QRect(t.At(2, 1)->pos(), QSize(59, 80)));
    EXPECT_EQ(t.e().Piles(), piles);
    EXPECT_EQ(std::make_pair(t.e().MoveCount(), t.e().UndoCount()), counts);
    EXPECT_TRUE(t.e().History().empty());
    // Its frames have a colour of their own, not the keyboard mark's yellow.
    QWidget* marks = t.form->findChild<QWidget*>("HintMarks");
    ASSERT_NE(marks, nullptr);
    const QImage drawn = marks->grab().toImage();
    int own = 0, yellow = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            own += c == THintMarks::Colour();
            yellow += c.red() > 200 && c.green() > 180 && c.blue() < 80;
        }
    EXPECT_GT(own, 100);
    EXPECT_EQ(yellow, 0);
    // Gone after about a second.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !t.form->Aids().Hint().Shown(); }, THint::kShowMs + 1000));
}

// The H key asks for a hint whatever the layout and in either case: under a
// Russian layout X reports it (code 43) as the Cyrillic er.
TEST(Hint, TheHKeyAsksUnderAnyLayoutInEitherCase) {
    const struct {
        int key;
        const char* text;
        quint32 code;
    } presses[] = {
        {0x0420, "р", 43}, {0x0420, "Р", 43}, {Qt::Key_H, "H", 43}, {Qt::Key_H, "h", 43}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.text);
        Aids t;
        PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS"});
        HeldSearch search;
        t.form->Aids().Hint().SetSearch(search.Of(kRun));
        search.go->store(true);
        const QString text = QString::fromUtf8(p.text);
        const Qt::KeyboardModifiers shift =
            text.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent down(QEvent::KeyPress, p.key, shift, p.code, 0, 0, text);
        QApplication::sendEvent(t.form.get(), &down);
        t.FinishHint();
        EXPECT_TRUE(t.form->Aids().Hint().Shown());
        EXPECT_EQ(t.e().MoveCount(), 0);
    }
}

TEST(Hint, NamesTheFairPlayersMoveOnFixedTables) {
    struct Case {
        const char* name;
        std::vector<std::string> columns;
        int stock;
        HintMove::Kind kind;
    };
    const Case cases[] = {
        {"a run", {"[3C] 9H 8H", "[5D] TS", "[4D] 2C", "[KS] 5H"}, 0, HintMove::Kind::Run},
        {"a suit",
         {"[3C] KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", "[5D] TS"},
         0,
         HintMove::Kind::Suit},
        {"a row",
         {"[3C] 2H", "[5D] 2S", "[4D] 2D", "[7C] 2C", "5S", "5S", "8H", "8H", "JC", "JC"},
         10,
         HintMove::Kind::Deal},
        {"nothing",
         {"[3C] 2H", "[5D] 2S", "[4D] 2D", "[7C] 2C", "5S", "5S", "8H", "8H", "JC", "JC"},
         0,
         HintMove::Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aids t;
        PrepareTable(t.e(), c.columns, c.stock);
        const auto piles = t.e().Piles();
        const HintMove expected = ToHintMove(tarlen::solver::SuggestMove(
            tarlen::solver::ViewOf(t.e()), tarlen::solver::TablesOfGame(t.e())));
        EXPECT_EQ(expected.kind, c.kind);
        t.form->HintClick();
        t.FinishHint();
        EXPECT_EQ(t.form->Aids().Hint().LastMove(), expected);
        EXPECT_EQ(t.Comment(), HintSentence(expected, piles));
        EXPECT_EQ(t.form->Aids().Hint().Shown(), c.kind != HintMove::Kind::None);
        EXPECT_EQ(t.e().Piles(), piles);
        EXPECT_EQ(t.e().MoveCount(), 0);
    }
}

// The hint names the cards as a player would say them, and the column by
// its number where no card is there to name.
TEST(Hint, WordsForEveryKindOfMove) {
    tarlen::HeadlessTable<> table;
    PrepareTable(table.engine, {"[3C] 8C", "9H", "", "[4D] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS",
                                "[2D] 7D 6D 5D"});
    const tarlen::TPiles& piles = table.engine.Piles();
    const struct {
        HintMove move;
        const char* words;
    } cases[] = {
        {{HintMove::Kind::Run, 1, 2, 1}, "Совет: положи восьмёрку треф на девятку червей"},
        {{HintMove::Kind::Run, 5, 1, 3}, "Совет: положи семёрку бубен на восьмёрку треф (3 карты)"},
        {{HintMove::Kind::Run, 4, 2, 12}, "Совет: положи даму пик на девятку червей (12 карт)"},
        {{HintMove::Kind::Run, 1, 3, 1}, "Совет: положи восьмёрку треф в пустой столбец 3"},
        {{HintMove::Kind::Suit, 4, 0, 13}, "Совет: убери собранные пики из столбца 4"},
        {{HintMove::Kind::Deal}, "Совет: сдай новый ряд"},
        {{}, "Полезных ходов больше не осталось"},
    };
    for (const auto& c : cases) EXPECT_EQ(HintSentence(c.move, piles), c.words);
}

TEST(Hint, ADragOrANewGameCancelsAHintInProgress) {
    for (bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "drag" : "new game");
        Aids t;
        PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS", "4D"});
        HeldSearch search;
        t.form->Aids().Hint().SetSearch(search.Of(kRun));
        t.form->Commands().Hint1->trigger();
        ASSERT_TRUE(t.form->Aids().Hint().Searching());
        EXPECT_EQ(t.Comment(), THint::ThinkingWords());
        if (drag)
            t.Wiggle(3);
        else
            t.form->Commands().N8->trigger();
        EXPECT_FALSE(t.form->Aids().Hint().Searching());
        search.go->store(true);
        QTest::qWait(100);
        EXPECT_FALSE(t.form->Aids().Hint().Shown());
        EXPECT_NE(t.Comment(), HintSentence(kRun, t.e().Piles()));
        EXPECT_NE(t.Comment(), THint::ThinkingWords());
    }
}

// Words about the table go from the commentary line once the table changes:
// the hint's after the row it advised is dealt, the win check's after an
// undo, and a new deal is told only once its cards have landed.
TEST(Searches, WordsAboutTheTableGoWhenTheTableChanges) {
    Aids t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS", "4D", "5C", "6C", "7C", "8C", "9C", "TC", "JC"},
                 20);
    t.form->Options().AnimationClick(false);
    HeldSearch search;
    search.go->store(true);
    t.form->Aids().Hint().SetSearch(search.Of(HintMove{HintMove::Kind::Deal, 0, 0, 0}));
    t.form->Commands().Hint1->trigger();
    t.FinishHint();
    ASSERT_EQ(t.Comment(), "Совет: сдай новый ряд");
    t.e().Card1Click();
    ASSERT_EQ(t.e().Piles()[0].size(), 10u);
    EXPECT_TRUE(t.Comment().isEmpty()) << t.Comment().toStdString();

    // Words of the player's own, put there after the answer, stay.
    t.form->Aids().WinCheck().SetSearch([](const tarlen::TEngine&) -> WinCheckJob {
        return [](const std::atomic<bool>&) { return WinVerdict::Lost; };
    });
    for (int undos = 0; undos < 3; ++undos) {
        t.form->Commands().CanWin1->trigger();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return t.Comment() == "Эту партию уже не выиграть"; }, 2000));
        t.form->Commands().Undo1->trigger();
        EXPECT_TRUE(t.Comment().isEmpty()) << undos << ": " << t.Comment().toStdString();
        t.form->Commands().Redo1->trigger();
    }

    QStringList dealtWords;  // the line says one of them, by chance
    for (int r = 0; r < 100; ++r) dealtWords << *SpeechText(tarlen::kSpeechDealt, r);
    t.form->Options().AnimationClick(true);
    t.form->Commands().N8->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(t.form->Table().Glides().Busy());
    EXPECT_FALSE(dealtWords.contains(t.Comment())) << t.Comment().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.form->Table().Glides().Busy(); }, 5000));
    EXPECT_TRUE(dealtWords.contains(t.Comment())) << t.Comment().toStdString();
}

// An answer that comes in while a new deal's cards are still gliding stays:
// the deal's words, told at the landing, never cover it.
TEST(Searches, AnAnswerGivenWhileTheDealGlidesOutlastsTheDealsWords) {
    Aids t;
    t.form->Options().AnimationClick(true);
    t.form->Aids().WinCheck().SetSearch([](const tarlen::TEngine&) -> WinCheckJob {
        return [](const std::atomic<bool>&) { return WinVerdict::Lost; };
    });
    HeldSearch hint;
    hint.go->store(true);
    t.form->Aids().Hint().SetSearch(hint.Of(HintMove{HintMove::Kind::Deal, 0, 0, 0}));
    const struct {
        QAction* command;
        QString answer;
    } cases[] = {{t.form->Commands().CanWin1, "Эту партию уже не выиграть"},
                 {t.form->Commands().Hint1, "Совет: сдай новый ряд"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        t.form->Commands().N8->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(t.form->Table().Glides().Busy());
        c.command->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.Comment() == c.answer; }, 2000));
        ASSERT_TRUE(t.form->Table().Glides().Busy());  // the answer came first
        ASSERT_TRUE(QTest::qWaitFor([&] { return !t.form->Table().Glides().Busy(); }, 5000));
        QApplication::processEvents();
        EXPECT_EQ(t.Comment(), c.answer) << t.Comment().toStdString();
    }
}

// "Можно ли выиграть?" searches as far as tarlen-solve does in two seconds:
// deal 533888497 after five moves of a winning line, which a search of the
// winnable deals' budget leaves undecided, is answered.
TEST(Searches, TheWinCheckDecidesWhatTheToolDecides) {
    using namespace tarlen::solver;
    tarlen::TGameCore game;
    game.Deal(tarlen::ShuffledDeal(533888497), tarlen::kFourSuits);
    Budget judge;  // in positions, so the line is the same on any machine
    judge.nodes = 50'000'000;
    judge.seconds = 600;
    const Answer won = Solve(PositionOf(game), judge);
    ASSERT_EQ(won.verdict, Verdict::Winnable);
    ASSERT_GT(won.line.size(), 5u);
    Aids t;
    t.e().DealNumbered(533888497);
    for (size_t i = 0; i < 5; ++i) {
        const std::optional<tarlen::TMoveCall> call = CallOf(game.Piles(), won.line[i]);
        ASSERT_TRUE(call);
        ASSERT_TRUE(t.e().MoveColumn(call->MoveType, call->ToPile, call->FromPile, call->Start,
                                     tarlen::MoveMode::Play));
        ASSERT_TRUE(PlayMove(game, won.line[i]));
    }
    EXPECT_EQ(Solve(PositionOf(game), WinnableBudget()).verdict, Verdict::Unknown);
    t.form->Commands().CanWin1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.form->Aids().WinCheck().Searching(); }, 120'000));
    EXPECT_EQ(t.Comment(), "Эту партию ещё можно выиграть");
}

TEST(Searches, ClosingTheWindowEndsEverySearch) {
    Aids t;
    // The judge on a table where it once searched for ever, with no bound
    // but its guard of two minutes; a hint and a search for a winnable deal
    // that end only when told.
    t.e().LoadGame(tarlen::test::StarvedGame());
    t.e().RedoAllAtOnce();
    ASSERT_EQ(t.e().MoveCount(), 39);
    const auto untilTold = [](const std::atomic<bool>& stop) {
        for (int i = 0; i < 5000 && !stop.load(); ++i) QThread::msleep(2);
        return stop.load();
    };
    std::atomic<bool> hintTold = false, dealTold = false;
    t.form->Aids().Hint().SetSearch([&](const tarlen::TEngine&) -> HintJob {
        return [&](const std::atomic<bool>& cancelled) {
            hintTold = untilTold(cancelled);
            return HintMove{};
        };
    });
    t.form->SetDealJudge(
        [&](uint32_t, int, const std::atomic<bool>& stop) {
            dealTold = untilTold(stop);
            return false;
        },
        7);
    tarlen::solver::Budget endless;  // only a cancel ends it
    endless.seconds = 120;
    endless.tableBits = 22;
    t.form->Aids().WinCheck().SetSearch(SolverWinCheck(endless));
    t.form->Options().SetWinnableOnly(true);
    t.form->Aids().WinCheck().Start();
    t.form->Aids().Hint().Start();
    QTest::qWait(100);
    t.form->close();
    // A search that does not stop would keep the program from ending.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(3000));
    EXPECT_TRUE(hintTold);
    EXPECT_TRUE(dealTold);
}

TEST(NumberedDeals, AChosenNumberDealsTheSameCardsAndRestartKeepsIt) {
    Aids t;
    t.Choose(12345);
    const auto first = t.e().DealOrder();
    EXPECT_EQ(t.e().DealNumber(), 12345u);
    EXPECT_EQ(t.Panel2(), "Игра № 12345");
    t.form->Commands().N8->trigger();
    EXPECT_NE(t.e().DealOrder(), first);
    EXPECT_NE(t.Panel2(), "Игра № 12345");
    EXPECT_TRUE(t.Panel2().startsWith("Игра № "));
    t.Choose(12345);
    EXPECT_EQ(t.e().DealOrder(), first);
    t.form->Commands().N18->trigger();
    EXPECT_EQ(t.e().DealOrder(), first);
    EXPECT_EQ(t.Panel2(), "Игра № 12345");

    t.form->Deals().SetNumberHook(
        [](const QString&) { return std::nullopt; });  // Cancel deals nothing
    t.form->Commands().ChooseGame1->trigger();
    EXPECT_EQ(t.e().DealOrder(), first);
    EXPECT_TRUE(t.messages.isEmpty());
}

// A number the game has no deal for is refused in words and deals nothing,
// and the question stays to be answered again; the player's blanks between
// groups of digits are no fault.
TEST(NumberedDeals, ANumberOutOfRangeIsRefusedAndAskedAgain) {
    Aids t;
    t.Type("999 999 999");
    EXPECT_EQ(t.e().DealNumber(), 999999999u);
    EXPECT_TRUE(t.refusals.isEmpty());
    const auto dealt = t.e().DealOrder();
    for (const char* typed : {"1000000000", "0", "-5", "12x", "", "99999999999999999999"}) {
        SCOPED_TRACE(typed);
        t.Type(typed);
        EXPECT_EQ(t.e().DealOrder(), dealt);
        ASSERT_EQ(t.refusals.size(), 1);
        EXPECT_EQ(t.refusals[0].toStdString(), "Номер игры — целое число от 1 до 999 999 999.");
    }
    EXPECT_TRUE(t.messages.isEmpty());

    // The question itself: OK on a number out of range leaves it open,
    // saying why, the number chosen to type over; a good one then deals.
    t.form->Deals().SetNumberHook({});
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* question = t.form->findChild<QInputDialog*>("ChooseGameDialog");
        ASSERT_NE(question, nullptr);
        auto* edit = question->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, "1000000000");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(question->isVisible());
        EXPECT_TRUE(question->labelText().contains("целое число от 1 до 999 999 999"));
        EXPECT_EQ(edit->selectedText(), "1000000000");
        QTest::keyClicks(edit, "4321");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(question->isVisible());
        checked = true;
    });
    t.form->Commands().ChooseGame1->trigger();
    EXPECT_TRUE(checked);
    EXPECT_EQ(t.e().DealNumber(), 4321u);
    EXPECT_TRUE(t.messages.isEmpty());
}

TEST(NumberedDeals, WinnableOnlyDealsOnlyNumbersTheJudgeProves) {
    Aids t;
    std::atomic<int> judged = 0;
    t.form->SetDealJudge(
        [&judged](uint32_t n, int suits, const std::atomic<bool>&) {
            ++judged;
            return n % 3 == 0 && suits == 4;
        },
        7);
    t.form->Options().SetWinnableOnly(true);
    for (int game = 0; game < 4; ++game) {
        t.form->Commands().N8->trigger();
        EXPECT_EQ(t.e().DealNumber() % 3, 0u) << t.e().DealNumber();
    }
    EXPECT_GE(judged.load(), 4);
    t.form->close();
    QFile ini(t.IniPath());
    ini.open(QIODevice::ReadOnly);
    EXPECT_TRUE(ini.readAll().contains("WinnableOnly=1"));
}

TEST(NumberedDeals, ASeededWinnableRunDealsOnlyDealsTheSolverProves) {
    Aids t;
    t.form->SetDealJudge(SolverDealJudge(), 2024);
    t.form->Options().SetWinnableOnly(true);
    t.form->Commands().N8->trigger();
    tarlen::solver::Table table;
    table.engine.DealNumbered(t.e().DealNumber());
    EXPECT_EQ(table.engine.DealOrder(), t.e().DealOrder());
    const tarlen::solver::Answer answer =
        tarlen::solver::Solve(tarlen::solver::PositionOf(t.e()), WinnableBudget());
    ASSERT_EQ(answer.verdict, tarlen::solver::Verdict::Winnable) << t.e().DealNumber();
    for (const tarlen::solver::Move& move : answer.line)
        ASSERT_TRUE(tarlen::solver::PlayMove(table.engine, move));
    EXPECT_TRUE(table.engine.CheckGame());
}

TEST(Statistics, CountsSurviveARestartOfTheGame) {
    QByteArray kept;
    {
        Aids t;
        t.form->Commands().N8->trigger();
        t.form->Commands().N8->trigger();  // dealt but never played: not counted
        t.form->Commands().N8->trigger();
        t.Wiggle(1);  // no move
        EXPECT_EQ(t.form->Keeper().Statistics().Counts().For(4).Played, 0u);
        t.e().Card1Click();
        EXPECT_EQ(t.form->Keeper().Statistics().Counts().For(4).Played, 1u);
        t.form->close();
        QFile file(t.StatisticsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept = file.readAll();
    }
    Aids again;
    QFile file(again.StatisticsPath());
    file.open(QIODevice::WriteOnly);
    file.write(kept);
    file.close();
    TForm1 second;
    second.SetSettingsPath(again.IniPath());
    second.SetStatisticsPath(again.StatisticsPath());
    second.show();
    QApplication::processEvents();
    EXPECT_EQ(second.Keeper().Statistics().Counts().For(4).Played, 1u);
    EXPECT_EQ(second.Keeper().Statistics().Counts().For(4).Won, 0u);
    second.StatDlg->SetStatistics(second.Keeper().Statistics().Counts());
    EXPECT_EQ(second.StatDlg->Values(), (QStringList{"1", "0", "0%", "0", "0"}));
}

TEST(Statistics, ADamagedFileIsRefusedWithAMessageAndKeptAside) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tarlen.stat");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("Tarlen statistics 1\nPlayed=3\nWon=9\nStreak=0\nBestStreak=0\n");
    file.close();
    QStringList messages;
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});  // the cards
    TForm1 form;
    form.SetSettingsPath(dir.filePath("tarlen.ini"));
    form.SetStatisticsPath(path);
    form.SetMessageHook([&](const QString& text) { messages << text; });
    form.show();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_EQ(messages[0], tarlen::KeptAsideText("Файл статистики", path + ".damaged"));
    EXPECT_EQ(form.Keeper().Statistics().Counts().For(4), tarlen::TStatistics{});
    form.Engine().SetRules(1387);
    form.Commands().N8->trigger();
    form.Engine().Card1Click();
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_TRUE(aside.readAll().contains("Won=9"));
    EXPECT_EQ(tarlen::LoadStatistics(path).Statistics.Four.Played, 1u);
}
