// Playing with the mouse and the keys on the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "AnswerModal.h"
#include "Card.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "PlayTable.h"
#include "TableText.h"
#include "TableZoom.h"

using tarlen::test::PrepareTable;

namespace {

bool IsNowhereText(const QString& text) {
    return QStringList{"Никуда не поставишь", "Это не перетаскивается", "Просто так посмотри",
                       "Это невозможно никуда покласть", "Отпусти ее пожалуйста"}
        .contains(text);
}

}  // namespace

TEST(Play, DraggedRunLandsAndTurnsUpTheCardBelow) {
    Table t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS"});
    const QPoint from = t.At(1, 1)->pos();
    t.Drag(1, 1, t.Corner(2) + QPoint(5, 20));
    EXPECT_EQ(t.e().Piles()[2].size(), 4u);
    ASSERT_EQ(t.e().Piles()[1].size(), 1u);
    EXPECT_EQ(t.At(1, 0)->CardState(), 1);
    EXPECT_TRUE(t.At(1, 0)->IsMove());
    EXPECT_EQ(t.e().MoveCount(), 1);
    EXPECT_EQ(t.At(2, 2)->pos(), t.At(2, 1)->pos() + QPoint(0, 15));
    EXPECT_TRUE(t.At(2, 3)->isVisible());
    EXPECT_FALSE(t.form->Panel1->isVisible());
    EXPECT_TRUE(t.Comment().isEmpty());
    EXPECT_NE(from, t.At(2, 2)->pos());
}

TEST(Play, DropToleranceIsUnder40AcrossAnd50Down) {
    struct Case {
        int dx, dy;
        bool moves;
    };
    const Case cases[] = {{39, 49, true}, {-39, -49, true}, {40, 0, false}, {0, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        Table t;  // no empty column nearby to catch the drop instead
        PrepareTable(t.e(),
                     {"[3C] 9H 8H", "[5D] TS", "4D", "4D", "4C", "4C", "4S", "4S", "4H", "4H"});
        const QPoint nine = t.At(1, 1)->pos(), eight = t.At(1, 2)->pos();
        t.Drag(1, 1, t.Corner(2) + QPoint(c.dx, c.dy));
        EXPECT_EQ(t.e().Piles()[2].size(), c.moves ? 4u : 2u);
        EXPECT_EQ(t.e().MoveCount(), c.moves ? 1 : 0);
        if (!c.moves) {  // put back exactly where it was
            EXPECT_EQ(t.At(1, 1)->pos(), nine);
            EXPECT_EQ(t.At(1, 2)->pos(), eight);
            EXPECT_TRUE(t.At(1, 1)->isVisible());
            EXPECT_TRUE(t.At(1, 2)->isVisible());
            EXPECT_TRUE(t.e().History().empty());
        }
    }
}

TEST(Play, MixedRunGoesNowhereAndSaysSo) {
    Table t;
    PrepareTable(t.e(), {"8S 7H", "9D", ""});
    TMCard* eight = t.At(1, 0);
    const QPoint grab = eight->pos() + QPoint(10, 10);
    QTest::mousePress(t.Window(), Qt::LeftButton, {}, t.InWindow(grab));
    EXPECT_TRUE(IsNowhereText(t.Comment())) << t.Comment().toStdString();
    EXPECT_TRUE(t.form->Panel1->isVisible());
    // The two cards as they lay: one column step and a card.
    EXPECT_EQ(t.form->Panel1->height(), t.At(1, 1)->geometry().bottom() - eight->y() + 1);
    EXPECT_FALSE(eight->isVisible());
    const QPoint drop = t.Corner(2) + QPoint(10, 10);
    QTest::mouseMove(t.Window(), t.InWindow(drop));
    QTest::mouseRelease(t.Window(), Qt::LeftButton, {}, t.InWindow(drop));
    EXPECT_EQ(t.e().Piles()[1].size(), 2u);
    EXPECT_EQ(t.e().MoveCount(), 0);
    EXPECT_TRUE(eight->isVisible());
    EXPECT_EQ(eight->pos(), QPoint(t.e().SlotPos(1).x, t.e().SlotPos(1).y));
    EXPECT_TRUE(t.Comment().isEmpty());
}

TEST(Play, StockClickDealsARowAndTheFanLosesACard) {
    Table t;
    t.form->Button2Click(tarlen::TDealMode::NewGame);
    auto fanCards = [&] {
        int shown = 0;
        for (const auto& kart : t.e().Piles()[0])
            if (t.form->findChild<TMCard*>(QString("Card%1").arg(kart.Number))->x() >= 0) ++shown;
        return shown;
    };
    EXPECT_EQ(fanCards(), 5);
    std::vector<size_t> before;
    for (int c = 1; c <= 10; ++c) before.push_back(t.e().Piles()[c].size());
    TMCard* clickable = t.At(0, 40);
    ASSERT_TRUE(clickable->HasOnClick());
    QTest::mouseClick(t.Window(), Qt::LeftButton, {},
                      t.InWindow(clickable->pos() + QPoint(20, 40)));
    EXPECT_EQ(t.e().Piles()[0].size(), 40u);
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(t.e().Piles()[c].size(), before[c - 1] + 1);
        EXPECT_EQ(t.At(c, static_cast<int>(before[c - 1]))->CardState(), 1);
    }
    EXPECT_EQ(fanCards(), 4);
    EXPECT_TRUE(t.At(0, 30)->HasOnClick());
}

TEST(Play, KeysUndoAndRedoUnderAnyLayoutInEitherCaseOnePerPress) {
    Table t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS", "7D", "[2S] 8C"});
    t.Drag(1, 1, t.Corner(2));
    t.Drag(3, 0, t.Corner(4));
    ASSERT_EQ(t.e().MoveCount(), 2);
    // What X reports for the U key (code 30) and the R key (27): under a
    // Russian layout they type the Cyrillic letters ghe and ka.
    struct Press {
        int key;
        const char* text;
        quint32 code;
        int moves;
    };
    const Press presses[] = {
        {0x0413, "г", 30, 1},    {0x0413, "Г", 30, 0},
        {Qt::Key_U, "u", 30, 0}, {0x041A, "к", 27, 1},
        {0x041A, "К", 27, 2},    {Qt::Key_R, "r", 27, 2},
        {Qt::Key_U, "U", 30, 1}, {Qt::Key_R, "R", 27, 2},
        {0x0413, "г", 0, 2},  // a Cyrillic letter from an unknown key names nothing
    };
    QSignalSpy undos(t.form->Commands().Undo1, &QAction::triggered);
    QSignalSpy redos(t.form->Commands().Redo1, &QAction::triggered);
    for (const Press& p : presses) {
        const QString text = QString::fromUtf8(p.text);
        const Qt::KeyboardModifiers shift =
            text.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent down(QEvent::KeyPress, p.key, shift, p.code, 0, 0, text);
        QKeyEvent up(QEvent::KeyRelease, p.key, shift, p.code, 0, 0, text);
        QApplication::sendEvent(t.form.get(), &down);
        QApplication::sendEvent(t.form.get(), &up);
        EXPECT_EQ(t.e().MoveCount(), p.moves) << p.text << " " << p.code;
    }
    EXPECT_EQ(t.e().UndoCount(), 3);
    // Each key ran its command's own action, which does nothing while disabled.
    EXPECT_EQ(undos.count(), 3);
    EXPECT_EQ(redos.count(), 3);
    EXPECT_FALSE(t.form->findChild<QToolButton*>("TB3")->isEnabled());
    EXPECT_TRUE(t.form->findChild<QAction*>("Undo1")->isEnabled());
}

TEST(Play, CommandsWaitWhileARunIsHeld) {
    Table t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS", "7D", "[2S] 8C"});
    t.Drag(3, 0, t.Corner(4));  // something to undo
    int fileDialogs = 0;
    t.form->SetFileDialogHook([&](bool) {
        ++fileDialogs;
        return QString();
    });
    const auto piles = t.e().Piles();
    TMCard* nine = t.At(1, 1);
    const QPoint grab = nine->pos() + QPoint(10, 10);
    const QPoint drop = t.Corner(2) + QPoint(10, 10);
    QTest::mousePress(t.Window(), Qt::LeftButton, {}, t.InWindow(grab));
    QTest::mouseMove(t.Window(), t.InWindow((grab + drop) / 2));
    const QString comment = t.Comment();
    const QRect picture = t.form->Panel1->geometry();

    QTest::keyClick(t.form.get(), 'u');
    for (const char* command : {"Undo1", "N8", "Ld", "Cardsaver2"})
        t.form->findChild<QAction*>(command)->trigger();
    EXPECT_EQ(t.e().Piles(), piles);
    EXPECT_EQ(t.e().MoveCount(), 1);
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_TRUE(t.form->Panel1->isVisible());  // the run is still in hand
    EXPECT_EQ(t.form->Panel1->geometry(), picture);
    EXPECT_FALSE(nine->isVisible());
    EXPECT_EQ(t.Comment(), comment);

    QTest::mouseMove(t.Window(), t.InWindow(drop));
    QTest::mouseRelease(t.Window(), Qt::LeftButton, {}, t.InWindow(drop));
    EXPECT_FALSE(t.form->Panel1->isVisible());
    EXPECT_EQ(t.e().Piles()[2].size(), 4u);
    EXPECT_EQ(t.e().MoveCount(), 2);
    EXPECT_TRUE(t.Comment().isEmpty());
    QTest::keyClick(t.form.get(), 'u');  // after the drop the keys act again
    EXPECT_EQ(t.e().MoveCount(), 1);
}

TEST(Play, CompleteSuitOnASlotShowsOnlyItsAce) {
    Table t;
    PrepareTable(t.e(), {"[2C] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS"});
    t.Drag(1, 1, t.Corner(11) + QPoint(3, 3));
    ASSERT_EQ(t.e().Piles()[11].size(), 13u);
    const QPoint slot(t.e().SlotPos(11).x, t.e().SlotPos(11).y);
    for (int i = 0; i < 13; ++i) {
        TMCard* card = t.At(11, i);
        EXPECT_FALSE(card->IsMove());
        EXPECT_EQ(card->pos() == slot, i == 12) << i;
    }
    EXPECT_EQ(t.e().SuitRun(), 1);
}

TEST(Play, CardSaverStopsAtAClickAndAtTheFirstNewGameOrUndoPress) {
    Table t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS"});
    t.Drag(1, 1, t.Corner(2));
    const auto piles = t.e().Piles();
    QAction* undo = t.form->findChild<QAction*>("Undo1");
    ASSERT_TRUE(undo->isEnabled());

    QTimer::singleShot(50, [&] {
        EXPECT_TRUE(t.e().SaverRunning());
        EXPECT_TRUE(t.form->Panel1->isVisible());
        QTest::mouseClick(t.Window(), Qt::LeftButton, {}, t.InWindow({300, 300}));
    });
    t.form->findChild<QAction*>("Cardsaver2")->trigger();
    EXPECT_FALSE(t.e().SaverRunning());
    EXPECT_FALSE(t.form->Panel1->isVisible());
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(t.form->findChild<QAction*>("N8")->isEnabled());

    // The toolbar's buttons stay pressable under the saver; a press only stops it.
    for (const char* button : {"TB0", "TB2"}) {
        SCOPED_TRACE(button);
        QTimer::singleShot(50, [&] {
            QTest::mouseClick(t.form->findChild<QToolButton*>(button), Qt::LeftButton);
        });
        t.form->findChild<QAction*>("Cardsaver2")->trigger();
        EXPECT_FALSE(t.e().SaverRunning());
        EXPECT_EQ(t.e().Piles(), piles);  // the press only stopped the saver
        EXPECT_EQ(t.e().MoveCount(), 1);
    }
}

// On a grown table the saver's faces are as large as the table's cards.
TEST(Play, TheCardSaverDrawsCardsAsLargeAsTheTables) {
    Table t;
    PrepareTable(t.e(), {"[3C] 9H 8H"});
    for (const QSize window : {QSize(640, 450), QSize(1280, 800)}) {
        t.form->resize(window);
        QApplication::processEvents();
        const QSize card = TableZoom::Of(t.form->Panel3).Card();
        SCOPED_TRACE(card.width());
        t.e().StartSaver();
        const QColor ground(255, 0, 255);
        QImage canvas(t.form->Panel3->size(), QImage::Format_RGB32);
        canvas.fill(ground);
        {
            QPainter painter(&canvas);
            t.form->Saver().OrvPaint2(painter);
        }
        t.e().StopSaver();
        // The one face drawn covers a card's rectangle, rounded corners aside.
        QRect drawn;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixelColor(x, y) != ground) drawn |= QRect(x, y, 1, 1);
        EXPECT_NEAR(drawn.width(), card.width(), 1);
        EXPECT_NEAR(drawn.height(), card.height(), 1);
    }
}

TEST(Play, WinningMoveRunsTheSaverThenTakesTheScore) {
    Table t;
    PrepareTable(t.e(), {"KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH"}, 0, "SCDSCDH");
    bool saverRan = false;
    auto* poll = new QTimer(t.form.get());
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (t.e().SaverRunning() && t.form->Panel1->isVisible()) {
            saverRan = true;
            t.form->Saver().Panel1Click();
        }
    });
    poll->start(20);
    int32_t result = 0;
    bool entering = false;
    AnswerModal<TForm5>([&](TForm5* table) {
        result = table->NewResult();
        entering = table->Entering();
        table->close();
    });
    t.Drag(1, 0, t.Corner(18));
    poll->stop();
    EXPECT_TRUE(saverRan);
    EXPECT_EQ(result, 3000 - 1);
    EXPECT_TRUE(entering);  // the new result's name is being typed
    EXPECT_TRUE(t.e().NoGame());
    EXPECT_TRUE(t.e().CheckGame());
}
