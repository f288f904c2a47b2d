// A run dragged with the mouse in the window: its picture shows the run as it
// lay in its column, and the table shows where it may go and where it would
// land if let go now, before the drop.

#include <gtest/gtest.h>

#include <QTest>

#include "PicturePanel.h"
#include "PlayTable.h"
#include "TableText.h"
#include "TableZoom.h"

using tarlen::test::PrepareTable;

namespace {

struct DragTable : Table {
    explicit DragTable(QSize size) {
        form->resize(size);
        QApplication::processEvents();
        form->Options().AnimationClick(false);
    }
    TableZoom Zoom() { return TableZoom::Of(form->Panel3); }
    QPoint Screen(const tarlen::TDropTarget& target) {
        return Zoom().Screen(tarlen::TPoint{target.X, target.Y});
    }
    QList<QWidget*> Shown(const char* name) {
        QList<QWidget*> shown;
        for (QWidget* w : form->Panel3->findChildren<QWidget*>(name))
            if (w->isVisible()) shown << w;
        return shown;
    }
};

// A run of cards held up keeps every card as it lay: the picture and the
// table before the lift agree, pixel for pixel, down the middle of the run
// (the rounded corners aside), at the first size and on a grown table.
TEST(Drag, TheDraggedRunShowsAsItLayInItsColumn) {
    for (const QSize window : {QSize(640, 450), QSize(1280, 800)}) {
        SCOPED_TRACE(window.width());
        DragTable t(window);
        PrepareTable(t.e(), {"[2C] [4D] 9H 8H 7H 6H 5H", "TS", "KD", "KD", "KC", "KC", "KS", "KS",
                             "AS", "AS"});
        QApplication::processEvents();
        QRect run;
        for (int i = 2; i <= 6; ++i) run |= t.At(1, i)->geometry();
        const QImage before = t.form->Panel3->grab(run).toImage();
        const QPoint away = run.topLeft() + QPoint(0, 150);  // near no place it may go
        t.Hold(1, 2, away);
        const TPictPanel* picture = t.form->Panel1;
        ASSERT_TRUE(picture->isVisible());
        const QImage held = picture->Picture().convertToFormat(before.format());
        ASSERT_EQ(held.size(), before.size());
        for (int x : {held.width() / 4, held.width() / 2, held.width() * 3 / 4})
            for (int y = 0; y < held.height(); ++y)
                ASSERT_EQ(held.pixel(x, y), before.pixel(x, y)) << x << "," << y;
        // The picture follows the grabbed card's corner (to the table pixel).
        EXPECT_LE((picture->pos() - t.At(1, 2)->pos()).manhattanLength(), 2);
        t.LetGo(away);
        EXPECT_EQ(t.e().MoveCount(), 0);  // nowhere near a place: it goes back
    }
}

// While the run is held, every place it may go is framed as keyboard play
// frames them, and the one a drop would take now has the mark itself; the
// frames go with the drop.
TEST(Drag, ThePlacesARunMayGoAndWhereItWouldLandAreShown) {
    DragTable t(QSize(1280, 800));
    PrepareTable(t.e(), {"[2C] 9H 8H", "TS", "9S", "", "[3D] 9C", "KD", "KD", "KC", "KC", "KS"});
    QApplication::processEvents();
    const QPoint away = t.At(1, 1)->pos() + QPoint(0, 200);
    t.Hold(1, 1, away);
    const std::vector<tarlen::TDropTarget> targets = t.e().Drag().Targets;
    ASSERT_EQ(targets.size(), 2u);  // onto the ten of spades, or into the empty column
    ASSERT_EQ(t.Shown("KeyPlace").size(), 2);
    EXPECT_TRUE(t.Shown("KeyMark").isEmpty());  // it would fly back
    for (const QWidget* place : t.Shown("KeyPlace"))
        EXPECT_TRUE(place->geometry().contains(t.Zoom().Screen(t.e().TargetRect(0))) ||
                    place->geometry().contains(t.Zoom().Screen(t.e().TargetRect(1))));

    // Near a place, within the drop's reach: the mark is there, the other
    // place stays framed faintly.
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        QTest::mouseMove(t.Window(), t.InWindow(t.Screen(targets[i]) + QPoint(10 + 12, 10 + 12)));
        const QList<QWidget*> mark = t.Shown("KeyMark");
        ASSERT_EQ(mark.size(), 1);
        EXPECT_TRUE(
            mark[0]->geometry().contains(t.Zoom().Screen(t.e().TargetRect(static_cast<int>(i)))));
        ASSERT_EQ(t.Shown("KeyPlace").size(), 1);
        EXPECT_TRUE(t.Shown("KeyPlace")[0]->geometry().contains(
            t.Zoom().Screen(t.e().TargetRect(static_cast<int>(1 - i)))));
    }
    // Let go where the mark is: the run lands there, and the frames go.
    t.LetGo(t.Screen(targets[1]) + QPoint(12, 12));
    EXPECT_EQ(t.e().MoveCount(), 1);
    EXPECT_EQ(t.e().Piles()[static_cast<size_t>(targets[1].Pile)].size(), 2u);
    EXPECT_TRUE(t.Shown("KeyPlace").isEmpty());
    EXPECT_TRUE(t.Shown("KeyMark").isEmpty());
}

}  // namespace
