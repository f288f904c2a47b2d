/*
 * Drives the main window through its menus, keys, settings file and closing, and checks what the
 * player then finds on the screen or on disk. Where a WindowFixture is used, it takes the text of
 * a settings file or a callback that puts files into its folder before the window starts, and
 * collects the window's messages in a list. Tests about settings close the form first and then
 * read the file back. Some tests change state of the whole process, such as the library folders or
 * the log handler, and must restore it for those that follow.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "Card.h"
#include "DataFolders.h"
#include "GameLanguage.h"
#include "PaintedPanel.h"
#include "SettingsFile.h"
#include "WholeFile.h"
#include "WindowFixture.h"
#include "support/AnswerModal.h"

using tarlen::TEngine;

TEST(MainWindow, FirstStartWithoutSettingsUsesEveryDefault) {
    WindowFixture f;
    TForm1& w = *f.form;
    EXPECT_EQ(w.windowTitle(), "Tarlen");
    EXPECT_EQ(w.geometry().topLeft(), QPoint(100, 50));
    EXPECT_EQ(w.width(), 640);
    EXPECT_EQ(w.height(), 450);
    EXPECT_EQ(w.Panel3->Color(), 0u);
    EXPECT_EQ(w.Panel3->FillMode(), 0);
    EXPECT_EQ(w.Options().Settings().BGround, 1);
    EXPECT_EQ(w.Options().Settings().DeskTop, 0);
    EXPECT_EQ(w.Options().Settings().DTDll, "dtop.dll");
    EXPECT_EQ(w.Options().Settings().MyWords, 0u);
    EXPECT_EQ(f.engine().Rules(), 367);
    EXPECT_TRUE(w.findChild<QAction*>("F0")->isChecked());
    EXPECT_TRUE(f.engine().NoGame());
    EXPECT_FALSE(f.engine().SaverRunning());
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
    for (int n = 1; n <= 104; ++n)
        ASSERT_NE(w.findChild<TMCard*>(QString("Card%1").arg(n)), nullptr);
    // Two packs of 52 are numbered through from 1 to 104; card 53 opens the second pack, so its
    // value starts again at 1.
    EXPECT_EQ(w.findChild<TMCard*>("Card53")->Value(), 1);
}

TEST(MainWindow, OddSettingsAreReadAndWrittenBackWithUnknownKeys) {
    WindowFixture f(
        "[Settings]\nBGround=257\nRules=65903\nDeskTop=zwei\nMine=1\n"
        "[Position]\nLeft=20\nTop=30\nWidth=700\nHeight=500\n");
    // 257 is 256 + 1 and 65903 is 65536 + 367, so cutting them to 8 and 16 bits gives 1 and 367,
    // which are the defaults as well. The word in DeskTop is no number and comes out as 0, again
    // the default.
    EXPECT_EQ(f.form->Options().Settings().BGround, 1);
    EXPECT_EQ(f.engine().Rules(), 367);
    EXPECT_EQ(f.form->Options().Settings().DeskTop, 0);
    EXPECT_EQ(f.form->geometry(), QRect(20, 30, 700, 500));
    f.form->close();
    const TSettings back = SettingsFile(f.IniPath()).Read();
    EXPECT_EQ(back.Rules, 367);
    EXPECT_EQ(back.BGround, 1);
    QFile file(f.IniPath());
    file.open(QIODevice::ReadOnly);
    EXPECT_TRUE(file.readAll().contains("Mine=1"));
}

TEST(MainWindow, ClosingMaximizedWritesOnlyTheStateOfThePosition) {
    WindowFixture f("[Position]\nLeft=20\nTop=30\nWidth=700\nHeight=500\nState=2\n");
    EXPECT_TRUE(f.form->windowState() & Qt::WindowMaximized);
    f.form->close();
    const TSettings back = SettingsFile(f.IniPath()).Read();
    EXPECT_EQ(back.State, 2);
    // The bounds are still those from the file rather than the maximized window's, so leaving the
    // maximized state at a later start has a normal size to go back to.
    EXPECT_EQ(back.Left, 20);
    EXPECT_EQ(back.Width, 700);
}

TEST(MainWindow, MenuEntriesHaveTheirTextsShortcutsAndStates) {
    WindowFixture f;
    struct Case {
        const char* name;
        const char* text;
        QKeySequence key;
        bool enabled;
    };
    // The states are those of a window with no game dealt: Restart, Save, Undo and Redo have
    // nothing to work on and are off. An empty QKeySequence means the entry has no key.
    const Case cases[] = {
        {"N8", "Новая игра", QKeySequence(Qt::Key_F2), true},
        {"N18", "Рестарт", QKeySequence(Qt::Key_F3), false},
        {"Sv", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), false},
        {"Ld", "Загрузить", QKeySequence(Qt::CTRL | Qt::Key_L), true},
        {"N2", "Таблица чемпионов", QKeySequence(Qt::Key_F4), true},
        {"N10", "Выход", QKeySequence(Qt::Key_F10), true},
        {"Undo1", "Undo", QKeySequence(Qt::Key_U), false},
        {"Redo1", "Redo", QKeySequence(Qt::Key_R), false},
        {"Cardsaver2", "Card saver", QKeySequence(Qt::Key_F12), true},
        {"N3", "Настройки...", QKeySequence(Qt::Key_F5), true},
        {"F5", "Фон    5", QKeySequence(), true},
        {"F9", "Радуга", QKeySequence(), true},
        {"N20", "Содержание", QKeySequence(Qt::SHIFT | Qt::Key_F1), true},
        {"N5", "О программе", QKeySequence(Qt::Key_F1), true},
        {"Exit1", "Выход !!!", QKeySequence(), true},
        {"N31", "Фон 3", QKeySequence(), true},
        {"N17", "Радуга", QKeySequence(), true},
        {"N13", "Настройки", QKeySequence(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = f.form->findChild<QAction*>(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), c.text);
        EXPECT_EQ(a->shortcut(), c.key);
        EXPECT_EQ(a->isEnabled(), c.enabled);
    }
    // Each toolbar button carries its menu entry's own command, with the
    // toolbar's hint as its tip and its name for screen readers.
    const struct {
        const char* button;
        const char* command;
        const char* hint;
        const char* name;
        bool enabled;
    } buttons[] = {
        {"TB0", "N8", "New game", "New game", true},
        {"TB1", "N18", "Restart game", "Restart game", false},
        {"TB5", "Sv", "Save game", "Save game", false},
        {"TB6", "Ld", "Load game", "Load game", true},
        {"TB2", "Undo1", "Undo (U)", "Undo", false},
        {"TB3", "Redo1", "Redo (R)", "Redo", false},
        {"TB7", "Hint1", "Подсказка (H)", "Подсказка", true},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        auto* button = f.form->findChild<QToolButton*>(b.button);
        ASSERT_NE(button, nullptr);
        // The button must hold the very same action object, not a copy: enabling or disabling the
        // command then reaches menu and toolbar together.
        EXPECT_EQ(button->defaultAction(), f.form->findChild<QAction*>(b.command));
        EXPECT_EQ(button->toolTip().toStdString(), b.hint);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), b.name);
        EXPECT_EQ(button->isEnabled(), b.enabled);
        EXPECT_FALSE(button->defaultAction()->isIconVisibleInMenu());
    }
    QStringList titles;
    for (QAction* a : f.form->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"Файл", "Игра", "Параметры", "Справка", "Выход !!!"}));
    // Screen readers hear each entry's name and, apart, its key.
    QAccessibleInterface* game =
        QAccessible::queryAccessibleInterface(f.form->findChild<QMenu*>("GGm"));
    ASSERT_NE(game, nullptr);
    QStringList entries;
    // Separators are children too but have no name, so they are passed over. An entry without a
    // key ends in a bare " / ", as the one asking whether the game can be won does.
    for (int i = 0; i < game->childCount(); ++i)
        if (QAccessibleInterface* entry = game->child(i); !entry->text(QAccessible::Name).isEmpty())
            entries << entry->text(QAccessible::Name) + " / " +
                           entry->text(QAccessible::Accelerator);
    EXPECT_EQ(entries,
              QStringList({"Undo / U", "Redo / R", "Подсказка / H", "Можно ли выиграть? / ",
                           "Демонстрация / D", "Разбор партии / A", "Card saver / F12"}));
}

TEST(MainWindow, NewGameDealsOntoTheLayout) {
    // 1391 is the default 367 with 1024 added.
    WindowFixture f("[Settings]\nRules=1391\n");  // no settings dialog before the deal
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    TEngine& e = f.engine();
    // Pile 0 is the stock and piles 1 to 10 are the columns: the 50 cards here and the 54 counted
    // below make up the 104.
    EXPECT_EQ(e.Piles()[0].size(), 50u);
    int onTable = 0;
    for (int p = 1; p <= 10; ++p) {
        const auto& column = e.Piles()[p];
        for (size_t i = 0; i < column.size(); ++i) {
            const auto* card = f.form->findChild<TMCard*>(QString("Card%1").arg(column[i].Number));
            ASSERT_NE(card, nullptr);
            // Cards in a column lie 15 pixels apart, so the third one, at index 2, sits 30 below
            // the slot. State 1, face up, is for the last card of a column; those under it have 0.
            EXPECT_EQ(card->pos(),
                      QPoint(e.SlotPos(p).x, e.SlotPos(p).y + 15 * static_cast<int>(i)));
            EXPECT_EQ(card->CardState(), i + 1 == column.size() ? 1 : 0);
            ++onTable;
        }
    }
    EXPECT_EQ(onTable, 54);
    const int width = f.form->TableWidth();
    // Whole-number division drops the remainder, and the expectation does the same with the real
    // table width. At a width of 640, slot 2 would be at 620 / 10 + 10 = 72 and slot 12 at 532 / 8
    // + 98 = 164, the 66.5 being cut to 66.
    EXPECT_EQ(e.SlotPos(2).x, (width - 20) / 10 + 10);
    EXPECT_EQ(e.SlotPos(12).x, (width - 108) / 8 + 98);
    EXPECT_EQ(f.form->findChild<QLabel*>("StatusPanel0")->text(), "Moves:0");
    EXPECT_TRUE(f.form->findChild<QToolButton*>("TB1")->isEnabled());
    // The deal is told once its cards have landed.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !f.form->findChild<QLabel*>("Label2")->text().isEmpty(); }, 3000));
}

// The first showing gives the cards their faces and their back from one
// reading of the card library, not one for each.
TEST(MainWindow, TheFirstShowingReadsTheCardLibraryOnce) {
    // The message handler is a plain function pointer, so its lambda cannot capture and needs a
    // static list to write to. A static outlives the test, hence the clear.
    static QStringList reads;
    reads.clear();
    QLoggingCategory::setFilterRules("tarlen.libraries.info=true");
    // Installed before the window exists, because the readings to be counted happen while the
    // fixture brings it up; handler and filter rules are put back before the checks.
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (QByteArray(context.category) == "tarlen.libraries") reads << text;
        });
    WindowFixture f;
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(reads.filter("c52.dll").size(), 1) << reads.join('\n').toStdString();
    const auto* card = f.form->findChild<TMCard*>("Card7");
    EXPECT_FALSE(card->BackPicture().isNull());
    EXPECT_FALSE(card->FacePicture().isNull());
}

// The dialogs are built when first used: the first opening through the
// window's command gives the dialog of its name, over the window.
TEST(MainWindow, DialogsOpenedTheFirstTimeBelongToTheWindow) {
    const struct {
        const char* command;
        const char* dialog;
    } cases[] = {{"N5", "AboutBox"}, {"Statistics1", "StatDlg"}, {"N2", "Form5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        WindowFixture f;
        QString shown;
        QWidget* parent = nullptr;
        // Set up before the command is triggered: trigger does not return until the modal dialog
        // is closed, so the dialog's name and parent are noted, and the dialog rejected, from
        // inside its own loop.
        AnswerModal<QDialog>([&](QDialog* dialog) {
            shown = dialog->objectName();
            parent = dialog->parentWidget();
            dialog->reject();
        });
        f.form->findChild<QAction*>(c.command)->trigger();
        EXPECT_EQ(shown, c.dialog);
        EXPECT_EQ(parent, f.form.get());
    }
}

TEST(MainWindow, MissingCardLibrarySaysSoOnceAndEndsTheProgram) {
    QTemporaryDir empty;
    PictureLibrary::SetSearchFoldersForTesting({empty.path()});
    QTemporaryDir dir;
    QStringList messages;
    // A bare form instead of the fixture: the settings path and the hook with its own loop must be
    // in place before show, as the missing library is met during it.
    TForm1 form;
    form.SetSettingsPath(dir.filePath("tarlen.ini"));
    // Like the real box, the hook runs its own event loop until it is answered.
    form.SetMessageHook([&](const QString& text) {
        messages << text;
        QEventLoop box;
        QTimer::singleShot(0, &box, &QEventLoop::quit);
        box.exec();
    });
    form.show();  // as the program starts: the first showing runs before the loop
    const QSize shown = form.size();
    // A program left waiting with no window would sit in the loop for ever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    const int code = QApplication::exec();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);  // for the tests that follow
    // Back to the build folder for the other tests; done ahead of the checks, so a failing one
    // cannot leave it undone.
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});
    EXPECT_EQ(code, 1);  // ended by the game, not by the watchdog
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(messages, QStringList{"c52.dll not found"}) << messages.join(" / ").toStdString();
    const TSettings written = SettingsFile(dir.filePath("tarlen.ini")).Read();
    EXPECT_EQ(QSize(written.Width, written.Height), shown);
    EXPECT_EQ(shown, QSize(640, 450));
    EXPECT_EQ(form.GetCard(1), nullptr);
}

// Bounds a file may hold but no screen can show: the window opens whole on
// the screen, no larger than it, and those bounds are what closing writes.
TEST(MainWindow, BoundsFromTheFileAreFittedToTheScreen) {
    // 2147483647 is the largest 32-bit int, so adding Left to such a Width would overflow, and
    // -2147483648 is the smallest. Width=-5 is no width at all, while the Height=700 beside it is
    // an ordinary one.
    const struct {
        const char* name;
        const char* position;
    } cases[] = {
        {"larger than any screen", "Left=100\nTop=50\nWidth=2147483647\nHeight=2147483647\n"},
        {"off to the right and below", "Left=5000\nTop=4000\nWidth=700\nHeight=500\n"},
        {"far off to the left and above",
         "Left=-2147483648\nTop=-2147483648\nWidth=-5\nHeight=700\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture f(QByteArray("[Position]\n") + c.position);
        const QRect screen = f.form->screen()->availableGeometry();
        const QRect shown = f.form->geometry();
        // The frame with its title bar must fit the screen, while the file holds the bounds
        // without the frame, so two different rectangles are checked.
        const QRect outer = f.form->frameGeometry();
        EXPECT_TRUE(screen.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        f.form->close();
        const TSettings back = SettingsFile(f.IniPath()).Read();
        EXPECT_EQ(QRect(back.Left, back.Top, back.Width, back.Height), shown);
    }
}

// A settings file the game cannot read goes aside whole at start, the player
// is told where, and closing writes a fresh one.
TEST(MainWindow, ADamagedSettingsFileIsKeptAsideAndThePlayerToldOnce) {
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 11 + 10 for the two lines and 4 odd bytes make 25.
    const QByteArray damaged("[Settings]\nBGround=3\n\0\0\xff\xfe", 25);
    WindowFixture f(damaged);
    EXPECT_EQ(f.messages,
              QStringList{tarlen::KeptAsideText("Файл настроек", f.IniPath() + ".damaged")});
    // The line BGround=3 is readable by itself, yet nothing from a damaged file is taken over.
    EXPECT_EQ(f.form->Options().Settings().BGround, 1) << "the defaults";
    f.form->close();
    EXPECT_EQ(f.messages.size(), 1) << f.messages.join("; ").toStdString();
    QFile kept(f.IniPath() + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_FALSE(SettingsFile(f.IniPath()).Load().Damaged);
}

// People keep their settings in linked folders: a link to a settings file is
// read and written through. A link to some other text is no settings file: the
// link goes aside, the text it points to stays as it was.
TEST(MainWindow, ALinkedSettingsFileIsUsedUnlessItIsSomeOtherText) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("kept.ini");
    for (const QByteArray& text : {QByteArray("[Settings]\nBGround=3\nMine=keep me\n"),
                                   QByteArray("root:x:0:0:root:/root:/bin/bash\n"
                                              "daemon:x:1:1:daemon:/usr/sbin:/bin/sh\n")}) {
        SCOPED_TRACE(text.toStdString());
        const bool settings = text.startsWith("[Settings]");
        QFile::remove(target);
        // WriteWholeFile answers with an error text, so empty means written.
        ASSERT_TRUE(tarlen::WriteWholeFile(target, text).isEmpty());
        // The callback runs before the window reads its settings, so the link is already in place
        // at start.
        WindowFixture f({}, [&](WindowFixture& g) { QFile::link(target, g.IniPath()); });
        EXPECT_EQ(f.form->Options().Settings().BGround, settings ? 3 : 1);
        f.form->close();
        QFile after(target);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        if (settings) {
            EXPECT_EQ(f.messages, QStringList());
            // Putting a new file in place under the link's own name would turn the link into a
            // plain file; the text has to change at the target instead.
            EXPECT_TRUE(QFileInfo(f.IniPath()).isSymLink()) << "still the player's link";
            const QByteArray written = after.readAll();
            EXPECT_TRUE(written.contains("Mine=keep me\n")) << written.toStdString();
            // The text put there had no Rules line, so this shows that closing really wrote to the
            // target.
            EXPECT_TRUE(written.contains("Rules=367\n")) << written.toStdString();
            continue;
        }
        EXPECT_EQ(after.readAll(), text) << "the linked text untouched";
        EXPECT_EQ(f.messages,
                  QStringList{tarlen::KeptAsideText("Файл настроек", f.IniPath() + ".damaged")});
        EXPECT_EQ(QFileInfo(f.IniPath() + ".damaged").symLinkTarget(), target);
        EXPECT_FALSE(QFileInfo(f.IniPath()).isSymLink());
        EXPECT_FALSE(SettingsFile(f.IniPath()).Load().Damaged) << "a fresh file";
    }
}

// A kill between writing a file's temporary copy and putting it in place
// leaves the copy beside the file: the next start takes it away.
TEST(MainWindow, LeftoverCopiesOfThePlayersFilesGoAtStart) {
    // A copy is named after its file, with ".~" and six letters or digits added; the four files
    // differ in name and ending, one ending being in capitals.
    const QStringList names = {"tarlen.ini.~aB3xYz", "tarlen.stat.~Qw3rty",
                               "tarlen-kept.SOL.~zzzzzz", "tarlen1.re.~AbCdEf"};
    WindowFixture f({}, [&](WindowFixture& g) {
        for (const QString& name : names) {
            QFile copy(g.dir.filePath(name));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            // setFileTime needs the file open. The copies are dated a day back, like those of an
            // earlier run and not of a writing still going on.
            copy.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime);
        }
    });
    for (const QString& name : names)
        EXPECT_FALSE(QFile::exists(f.dir.filePath(name))) << name.toStdString();
}

// Shift+F1 opens the help page, or says why not and where the page is.
TEST(MainWindow, HelpThatCannotBeShownSaysWhereThePageIs) {
    WindowFixture f;
    QList<QUrl> opened;
    bool browser = false;
    // The opener takes browser by reference, so one function plays both a desktop that opens the
    // page and one that fails to.
    f.form->SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return browser;
    });
    const QString page = HelpPage();
    const QString shown = QDir::toNativeSeparators(page);
    ASSERT_FALSE(QFileInfo::exists(page));  // no page beside the test program
    QTest::keyClick(f.form.get(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_TRUE(f.messages[0].contains(shown)) << f.messages[0].toStdString();
    EXPECT_TRUE(opened.isEmpty());

    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Takes the page away again even when an ASSERT leaves the test early; left behind, it would
    // fail the check for no page in the next run.
    const auto removed = qScopeGuard([&] { QFile::remove(page); });
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "a browser" : "no browser");
        browser = present;
        f.messages.clear();
        opened.clear();
        QTest::keyClick(f.form.get(), Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        if (present) {
            EXPECT_TRUE(f.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(f.messages.size(), 1);
        EXPECT_TRUE(f.messages[0].startsWith("Не удалось открыть справку"));
        EXPECT_TRUE(f.messages[0].contains(shown)) << f.messages[0].toStdString();
    }
}

TEST(MainWindow, QtsOwnDialogsSpeakRussian) {
    GameTranslators russian(GameLanguage::Russian);
    // Qt's dialogs take their words from Qt's own translation, apart from the game's, so it must
    // have loaded before the checks below mean anything.
    ASSERT_TRUE(russian.InstallQt());
    EXPECT_EQ(QColorDialog::tr("&Basic colors"), QString("&Основные цвета"));
    QMessageBox box(QMessageBox::Question, "Tarlen", "?", QMessageBox::Yes | QMessageBox::No);
    // The & marks the shortcut letter and may stand anywhere in the word or be missing, so it is
    // taken out before comparing. The box need not be shown for its button to have a text.
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString("Нет"));
}
