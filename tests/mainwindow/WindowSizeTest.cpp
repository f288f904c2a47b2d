// The window at its smallest: the table, the toolbar with the commentary and
// the status bar all fit, whatever the desktop's font, and the hint's words
// are readable on the toolbar at every size.

#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "CommentaryLine.h"
#include "PaintedPanel.h"
#include "TableZoom.h"
#include "WindowFixture.h"

namespace {

// Whether a label shows its whole text in the room it has.
bool ShowsWhole(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) <=
           label->contentsRect().width() - 2 * label->margin();
}

// Made as small as it lets itself be, for a desktop font of `pixels`.
TEST(WindowSize, AtItsSmallestTheTableAndTheStatusBarFit) {
    const QFont desktop = QApplication::font();
    for (int pixels : {0, 18, 22}) {
        SCOPED_TRACE(pixels);
        if (pixels > 0) {
            QFont larger = desktop;
            larger.setPixelSize(pixels);
            QApplication::setFont(larger);
        }
        WindowFixture f("[Settings]\nRules=1391\n");
        f.form->resize(250, 180);
        QApplication::processEvents();
        EXPECT_GE(f.form->Panel3->width(), TableZoom::kFirstTable.width());
        EXPECT_GE(f.form->Panel3->height(), TableZoom::kFirstTable.height());
        // The counters of a long game, and the deal's number with its suits.
        f.form->ShowCounters(99999, 99999);
        f.form->ShowDeal(999999999, 2);
        QApplication::processEvents();
        for (const char* name : {"StatusPanel0", "StatusPanel1", "StatusPanel2"}) {
            const auto* panel = f.form->findChild<QLabel*>(name);
            EXPECT_TRUE(ShowsWhole(panel)) << name << ": " << panel->text().toStdString();
            EXPECT_TRUE(f.form->statusBar()->rect().contains(panel->geometry())) << name;
        }
        // Every part lies in the window, none over another.
        const QRect table = f.form->Panel3->geometry();
        const QRect tools = f.form->Commands().TBar1->geometry();
        const QRect status = f.form->statusBar()->geometry();
        EXPECT_FALSE(table.intersects(tools));
        EXPECT_FALSE(tools.intersects(status));
        EXPECT_LE(status.bottom(), f.form->height() - 1);
    }
    QApplication::setFont(desktop);
}

// The longest words of a hint stay on the toolbar, never behind its overflow
// button, and are drawn whole in the room left beside the buttons.
TEST(WindowSize, TheHintsWordsAreReadableAtEverySize) {
    WindowFixture f("[Settings]\nRules=1391\n");
    const QString longest = "Совет: положи десятку червей в пустой столбец 10 (12 карт)";
    for (const QSize window :
         {QSize(250, 180), QSize(640, 450), QSize(800, 600), QSize(1920, 1080)}) {
        SCOPED_TRACE(window.width());
        f.form->resize(window);
        f.form->Label2->setText(longest);
        QApplication::processEvents();
        QToolBar* bar = f.form->Commands().TBar1;
        ASSERT_TRUE(f.form->Label2->isVisible());
        EXPECT_EQ(f.form->Label2->parentWidget(), bar);
        EXPECT_TRUE(bar->rect().contains(f.form->Label2->geometry()));
        const auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        EXPECT_TRUE(more == nullptr || !more->isVisible());
        // The words are drawn: ink reaches no further than the label's edge,
        // in a font no smaller than the smallest it takes.
        const auto* line = static_cast<const TCommentaryLine*>(f.form->Label2);
        EXPECT_GE(line->FittedFont().pixelSize(), TCommentaryLine::kSmallestPixels);
        EXPECT_FALSE(line->Wrapped());
        EXPECT_LE(QFontMetrics(line->FittedFont()).horizontalAdvance(longest),
                  line->contentsRect().width());
    }
}

}  // namespace
