// Every language at the window's smallest size: its own words shown, and no
// text cut off in the menu bar, a menu, the status bar or a dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTableWidget>

#include "AboutBox.h"
#include "ChampionsDialog.h"
#include "ColourButton.h"
#include "GameLanguage.h"
#include "SettingsDialog.h"
#include "StatisticsDialog.h"
#include "WindowFixture.h"

namespace {

QString Named(const QWidget* w) {
    return QString(w->metaObject()->className()) + " " + w->objectName();
}

// The texts under `root` wider (or, wrapped, taller) than the room they are
// given, and the widgets that stick out of their parent.
QStringList CutTexts(QWidget* root) {
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        w->ensurePolished();
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            cut << Named(w) + " sticks out of its parent";
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            text = label->text();
            fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                     : label->sizeHint().width() <= label->width();
        } else if (auto* colour = qobject_cast<TColBtn*>(w); colour && !colour->text().isEmpty()) {
            // Its caption has the room its swatch leaves.
            text = colour->text();
            const TRect room = TColBtn::BoxesFor(colour->size(), colour->LorR(), false).Text;
            fits = colour->fontMetrics().horizontalAdvance(text) <= room.Right - room.Left;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty() &&
                   (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                    qobject_cast<QRadioButton*>(w))) {
            text = button->text();
            // A push button's hint holds a margin of its own beyond its text.
            const int room = qobject_cast<QPushButton*>(w)
                                 ? button->fontMetrics().horizontalAdvance(text) + 8
                                 : button->sizeHint().width();
            fits = room <= button->width();
        } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
            text = box->title();
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = text;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            fits = box->rect().contains(title);
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            const QHeaderView* header = table->horizontalHeader();
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* item = table->horizontalHeaderItem(c);
                    // The section's left padding and right border around its text.
                    item && header->fontMetrics().horizontalAdvance(item->text()) + 3 >
                                header->sectionSize(c))
                    cut << Named(w) + " header: " + item->text();
        }
        if (!fits) cut << Named(w) + ": " + text;
        // Nor does a text run under a neighbour.
        if (!text.isEmpty() && w->parentWidget() && !qobject_cast<QGroupBox*>(w)) {
            const QRect needed(w->pos(),
                               QSize(std::min(w->sizeHint().width(), w->width()), w->height()));
            for (QWidget* other :
                 w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                // A bare frame is a bevel drawn behind its neighbours.
                if (other != w && other->isVisibleTo(root) &&
                    other->metaObject() != &QFrame::staticMetaObject &&
                    needed.intersects(other->geometry()))
                    cut << Named(w) + ": " + text + " runs under " + Named(other);
        }
    }
    return cut;
}

}  // namespace

TEST(LanguageFit, EveryLanguageShowsItsOwnWordsAndFitsTheSmallestWindow) {
    QString russianTitles;
    for (const LanguageFacts& language : GameLanguages()) {
        SCOPED_TRACE(language.code);
        const GameTranslators translators(language.language);
        ASSERT_TRUE(translators.Installed());
        WindowFixture f("[Settings]\nRules=1391\n");
        TForm1& form = *f.form;
        form.resize(1, 1);  // as small as it lets itself be
        form.ShowCounters(99999, 99999);
        form.ShowDeal(999999999, 2);
        QApplication::processEvents();

        // Its own words: the menu titles are not the Russian ones.
        const QList<QAction*> menus = form.menuBar()->actions();
        ASSERT_FALSE(menus.isEmpty());
        QString titles;
        for (QAction* title : menus) titles += title->text() + ' ';
        if (language.language == GameLanguage::Russian)
            russianTitles = titles;
        else
            EXPECT_NE(titles, russianTitles) << "shows the Russian";

        QStringList cut;
        // The menu bar shows every title, none behind its overflow.
        for (QAction* title : menus) {
            const QRect at = form.menuBar()->actionGeometry(title);
            if (at.isEmpty() || !form.menuBar()->rect().contains(at))
                cut << "menu bar: " + title->text();
            if (QMenu* menu = title->menu())
                if (menu->sizeHint().width() > form.screen()->availableGeometry().width())
                    cut << "menu wider than the screen: " + title->text();
        }
        for (const char* name : {"StatusPanel0", "StatusPanel1", "StatusPanel2"}) {
            const auto* panel = form.findChild<QLabel*>(name);
            if (panel->fontMetrics().horizontalAdvance(panel->text()) >
                panel->contentsRect().width())
                cut << QString("status bar: ") + panel->text();
        }
        for (QWidget* dialog :
             {static_cast<QWidget*>(form.RubDlg.get()), static_cast<QWidget*>(form.Form5.get()),
              static_cast<QWidget*>(form.StatDlg.get()),
              static_cast<QWidget*>(form.AboutBox.get())}) {
            dialog->show();  // laid out as the player sees it
            QApplication::processEvents();
            cut << CutTexts(dialog);
            dialog->hide();
        }
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
}
