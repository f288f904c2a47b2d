// Cards that fit the window: at the window's first size the table is as it
// always was; grown, every card, place, mark and pointer grows with it by one
// zoom, and the game plays there exactly as on a table of the first size.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QTest>
#include <cmath>

#include "PlayTable.h"
#include "TableText.h"
#include "TableZoom.h"

using namespace tarlen;

namespace {

TEST(TableZoom, OneUpToTheFirstTableThenTheSideWithTheLeastRoomInSteps) {
    const struct {
        QSize table;
        qreal zoom;
    } cases[] = {{{640, 372}, 1},   {{500, 300}, 1},   {{1280, 372}, 1},      {{1280, 744}, 2},
                 {{1280, 1000}, 2}, {{960, 744}, 1.5}, {{2560, 1362}, 3.625}, {{1280, 720}, 1.875}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TableZoom::Fitted(c.table), c.zoom)
            << c.table.width() << "x" << c.table.height();
    // A card's rect has the size of every card; a point comes back.
    const TableZoom zoom(1.94);
    EXPECT_EQ(zoom.Screen(tarlen::TRect{69, 115, 59, 80}), QRect(134, 223, 114, 155));
    EXPECT_EQ(zoom.Card(), QSize(114, 155));
    EXPECT_EQ(zoom.Table(zoom.Screen(123)), 123);
    EXPECT_EQ(zoom.Fitting(1277), 658);
}

// Within a pixel or two: a pile's rect and its cards' rects round apart.
bool Near(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; }

struct Grown : Table {
    void Resize(QSize size) {
        form->resize(size);
        QApplication::processEvents();
    }
    TableZoom Zoom() { return TableZoom::Of(form->Panel3); }
    // Every card on the table lies where the engine put it, as large as the
    // zoom makes it, with a picture of its size.
    void ExpectCardsAsLaidOut() {
        const TableZoom zoom = Zoom();
        for (const TKarts& pile : e().Piles())
            for (const TKart& kart : pile) {
                const TMCard* card = Card(kart.Number);
                ASSERT_EQ(card->geometry(),
                          QRect(zoom.Screen(e().Layout().CardPos(kart.Number)), zoom.Card()))
                    << kart.Number;
                ASSERT_EQ(card->Picture().deviceIndependentSize().toSize(), zoom.Card())
                    << kart.Number;
            }
    }
};

TEST(FitCards, AtTheFirstSizeTheTableIsAsWithoutIt) {
    Grown t;
    ASSERT_TRUE(t.form->Commands().FitCards1->isChecked());
    t.e().DealNumbered(7);
    t.form->Options().AnimationClick(false);
    EXPECT_TRUE(t.Zoom().None());
    const QImage on = t.form->Panel3->grab().toImage();
    t.form->Commands().FitCards1->trigger();
    EXPECT_FALSE(t.e().FitColumns());
    EXPECT_TRUE(on == t.form->Panel3->grab().toImage());
}

TEST(FitCards, AGrownTableShowsLargerCardsThatPlayAsBefore) {
    Grown t;
    t.form->Options().AnimationClick(false);
    test::PrepareTable(
        t.e(), {"[2C] 9H 8H", "TS", "[5D] [6D] [7D] [8D] KS QS JS TS 9S 8S 7S 6S 5S 4S"}, 10);
    t.Resize({1280, 800});
    const qreal zoom = TableZoom::Fitted(t.form->Panel3->size());
    ASSERT_GT(zoom, 1.5);
    EXPECT_DOUBLE_EQ(t.Zoom().Factor(), zoom);
    EXPECT_EQ(t.e().Layout().Width(), int(t.form->Panel3->width() / zoom));
    EXPECT_EQ(t.Card(1)->size(), QSize(std::lround(59 * zoom), std::lround(80 * zoom)));
    ASSERT_NO_FATAL_FAILURE(t.ExpectCardsAsLaidOut());
    // The long third column closed up to end on the table.
    EXPECT_LE(t.At(3, 13)->geometry().bottom(), t.form->Panel3->height());

    // The mouse moves the run where the pointer lets it go.
    t.Drag(1, 1, t.Corner(2));
    ASSERT_EQ(t.e().History().size(), 1u);
    EXPECT_EQ(t.e().Piles()[2].size(), 3u);
    ASSERT_NO_FATAL_FAILURE(t.ExpectCardsAsLaidOut());
    // The keyboard's mark and the screen reader's places frame the cards.
    QTest::keyClick(t.Window(), Qt::Key_2);
    const QWidget* mark = t.form->findChild<QWidget*>("KeyMark");
    ASSERT_NE(mark, nullptr);
    const QRect cards = t.Zoom().Screen(t.e().CursorRect());
    EXPECT_TRUE(mark->geometry().contains(cards));
    EXPECT_TRUE(Near(cards.bottomRight(), t.At(2, 2)->geometry().bottomRight()));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t.form->Panel3);
    const QRect heard = table->child(2)->rect();
    EXPECT_EQ(heard.topLeft(), t.form->Panel3->mapToGlobal(t.At(2, 0)->pos()));
    EXPECT_TRUE(Near(heard.bottomRight(),
                     t.form->Panel3->mapToGlobal(t.At(2, 2)->geometry().bottomRight())));

    // Off, the cards are as they always were, at the table's own pixels.
    t.form->Commands().FitCards1->trigger();
    EXPECT_TRUE(t.Zoom().None());
    EXPECT_EQ(t.Card(1)->size(), QSize(59, 80));
    ASSERT_NO_FATAL_FAILURE(t.ExpectCardsAsLaidOut());
    EXPECT_EQ(t.e().Layout().Width(), t.form->Panel3->width());
}

// Stored off, the option starts off; turned on again it is kept.
TEST(FitCards, TheChoiceIsKept) {
    WindowFixture f("[Settings]\nRules=1391\nFitCards=0\n");
    EXPECT_FALSE(f.form->Commands().FitCards1->isChecked());
    EXPECT_FALSE(f.engine().FitColumns());
    f.form->Commands().FitCards1->trigger();
    EXPECT_TRUE(f.engine().FitColumns());
    f.form->close();
    QFile ini(f.IniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("FitCards=1"));
}

}  // namespace
