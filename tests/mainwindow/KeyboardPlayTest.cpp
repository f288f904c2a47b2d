// Playing the real window with keys alone, and what a screen reader is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "Card.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "PlayTable.h"
#include "SpokenNames.h"
#include "TableAccessible.h"
#include "TableText.h"

using tarlen::test::PrepareTable;

namespace {

// Keys go to the form widget itself, while clicks go to the window handle, so Qt picks the widget
// under the point as it would for a real mouse. The tests rely on this to see which card a click
// meets.
struct KeyTable : Table {
    // Looked up by object name on each call; findChild gives null when no such widget exists, and
    // the callers use the result unchecked.
    QWidget* Mark() { return form->findChild<QWidget*>("KeyMark"); }
    void Key(Qt::Key key) { QTest::keyClick(form.get(), key); }
    void ClickStock() {
        for (const auto& kart : e().Piles()[0]) {
            auto* card = form->findChild<TMCard*>(QString("Card%1").arg(kart.Number));
            if (!card->HasOnClick()) continue;
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              InWindow(card->pos() + QPoint(20, 40)));
            // The click deals cards out of pile 0, the pile this loop walks, so the walk must end
            // here. With no clickable card the method does nothing.
            return;
        }
    }
    // The run from `index` of `column` to `pile` by keys, as a player reads the mark.
    void PlayByKeys(int column, int index, int pile) {
        // Qt's digit keys have consecutive codes, so column 3 gives Key_3; column 10 has no digit
        // of its own and uses 0. The mark lands on the column's last card, from where Up climbs to
        // `index`.
        Key(column == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + column));
        while (e().Cursor().Index > index) Key(Qt::Key_Up);
        // Lifts the run. From here on Drag().Targets lists the places it may go and
        // Cursor().Target is the index of the chosen one.
        Key(Qt::Key_Return);
        // Bounded, so that a pile missing from the targets cannot hang the test. The run is then
        // put on whatever place is chosen, and the caller's comparison of the game shows it.
        for (int tries = 0; tries < 20; ++tries) {
            if (e().Drag().Targets[e().Cursor().Target].Pile == pile) break;
            Key(Qt::Key_Right);
        }
        // Return lifts, Space puts down and the deal below uses Enter, so the helpers between them
        // exercise all three keys.
        Key(Qt::Key_Space);
    }
    // Starts from column 1 so the route does not depend on where the mark was, and counts on Up
    // leading out of the column to the stock, pile 0.
    void DealByKeys() {
        Key(Qt::Key_1);
        while (e().Cursor().Pile != 0) Key(Qt::Key_Up);
        Key(Qt::Key_Enter);
    }
    // The hook answers the file question, so no dialog opens. A file that cannot be opened gives
    // an empty array, which callers have to tell apart from a real save.
    QByteArray Saved() {
        const QString path = dir.filePath("game.SOL");
        form->SetFileDialogHook([path](bool) { return path; });
        form->TB5Click();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

// Moves are picked from the mouse table alone and then made on both. That works only while the two
// games are equal, which is why the histories are compared after every step.
TEST(KeyboardPlay, AGameByKeysSavesTheSameFileAsByMouse) {
    KeyTable mouse, keys;
    for (KeyTable* t : {&mouse, &keys}) {
        t->e().DealNumbered(11);  // the same deal
    }
    keys.Key(Qt::Key_Right);  // shows the mark
    // A fixed seed and a plain remainder give the same draws with every standard library; the
    // results of std::uniform_int_distribution may differ between them.
    std::mt19937 random(11);
    for (int step = 0; step < 25; ++step) {
        struct Move {
            int column, index, pile;
        };
        // One entry for each pair of face-up card and target, so a card with three places to go is
        // listed three times and is likelier to be drawn.
        std::vector<Move> moves;
        for (int c = 1; c <= 10; ++c)
            for (int i = 0; i < static_cast<int>(mouse.e().Piles()[c].size()); ++i)
                if (mouse.e().Piles()[c][i].FaceUp())
                    for (const auto& target : mouse.e().FindTargets(c, i))
                        moves.push_back({c, i, target.Pile});
        // A deal takes ten cards, one for each column. It is entered with pile 0, which the branch
        // below uses to tell it from a run moved to a column.
        if (mouse.e().Piles()[0].size() >= 10) moves.push_back({0, 0, 0});
        if (moves.empty()) break;
        const Move move = moves[random() % moves.size()];
        if (move.pile == 0) {
            mouse.ClickStock();
            keys.DealByKeys();
        } else {
            mouse.Drag(move.column, move.index, mouse.Corner(move.pile));
            keys.PlayByKeys(move.column, move.index, move.pile);
        }
        // Stops at the first difference: the next move is chosen from the mouse table and might
        // not exist on the other one.
        ASSERT_EQ(mouse.e().History(), keys.e().History()) << step;
    }
    // The loop may break early when no move is left; this keeps a game of a few moves from passing
    // as a real comparison.
    EXPECT_GT(keys.e().MoveCount(), 10);
    const QByteArray saved = mouse.Saved();
    // Two failed saves would both be empty and compare equal.
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved, keys.Saved());
    EXPECT_EQ(mouse.form->findChild<QLabel*>("StatusPanel0")->text(),
              keys.form->findChild<QLabel*>("StatusPanel0")->text());
}

TEST(KeyboardPlay, TheMarkShowsAfterAKeyAndHidesAtAMouseAction) {
    KeyTable t;
    // A bracketed card lies face down and still counts in the index: column 1 holds 3C at 0, 9H at
    // 1 and 8H at 2.
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS"});
    EXPECT_FALSE(t.Mark()->isVisible());
    t.Key(Qt::Key_2);
    ASSERT_TRUE(t.Mark()->isVisible());
    EXPECT_TRUE(t.Mark()->geometry().contains(t.At(2, 1)->geometry()));
    t.Key(Qt::Key_1);
    t.Key(Qt::Key_Up);
    t.Key(Qt::Key_Return);  // 9H 8H held over the ten
    ASSERT_TRUE(t.e().Cursor().Lifted);
    EXPECT_TRUE(t.form->Panel1->isVisible());
    // The panel spans from the top of the nine to the bottom of the eight. QRect::bottom() is the
    // last row inside, hence the 1: a run starting at y 80 whose last card ends at row 195 is 116
    // high.
    EXPECT_EQ(t.form->Panel1->height(), t.At(1, 2)->geometry().bottom() - t.At(1, 1)->y() + 1);
    EXPECT_FALSE(t.At(1, 1)->isVisible());
    // Every other place the run may go is framed faintly; the mark frames the chosen one.
    const auto places = [&] {
        // Collects the indexes of the targets that have a visible frame. The mark stands on the
        // chosen target, so moving its rectangle by TargetRect(i) minus CursorRect gives the place
        // where the frame of target i must be, margins included. The difference is in the game's
        // units and used as pixels, so this counts on a table shown unscaled.
        std::set<int> framed;
        for (QWidget* place : t.form->findChildren<QWidget*>("KeyPlace"))
            if (place->isVisible())
                for (int i = 0; i < static_cast<int>(t.e().Drag().Targets.size()); ++i)
                    if (place->geometry() == t.Mark()->geometry().translated(
                                                 t.e().TargetRect(i).x - t.e().CursorRect().x,
                                                 t.e().TargetRect(i).y - t.e().CursorRect().y))
                        framed.insert(i);
        return framed;
    };
    ASSERT_EQ(t.e().Drag().Targets.size(), 9u);  // the ten and eight empty columns
    // Target 0, the ten, is the chosen one and has the mark instead of a faint frame. After Right
    // the choice is 1, so 0 gets a frame and 1 loses its own.
    std::set<int> others = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(places(), others);
    t.Key(Qt::Key_Right);
    others = {0, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(places(), others);
    t.Key(Qt::Key_Left);
    // Pressing a card ends keyboard play: the run is back before the mouse acts.
    QTest::mousePress(t.form->windowHandle(), Qt::LeftButton, {},
                      t.InWindow(t.At(2, 1)->pos() + QPoint(10, 10)));
    // Checked while the button is still down: the press alone must put the run back, not the
    // finished click.
    EXPECT_FALSE(t.Mark()->isVisible());
    EXPECT_FALSE(t.e().Cursor().Lifted);
    EXPECT_TRUE(places().empty());
    EXPECT_TRUE(t.At(1, 1)->isVisible());
    QTest::mouseRelease(t.form->windowHandle(), Qt::LeftButton, {},
                        t.InWindow(t.At(2, 1)->pos() + QPoint(10, 10)));
    // Lifting a run and having it put back leaves no move behind.
    EXPECT_EQ(t.e().MoveCount(), 0);
}

TEST(KeyboardPlay, EscapeAndTheOldKeysKeepTheirWork) {
    KeyTable t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS", "7D", "[2S] 8C"});
    // A copy, not a reference, so it keeps the starting table to compare with after Escape and
    // after the undo.
    const auto piles = t.e().Piles();
    t.Key(Qt::Key_1);
    t.Key(Qt::Key_Up);
    t.Key(Qt::Key_Return);
    // Moves the choice off the first target, so that Escape is tried with another place chosen.
    t.Key(Qt::Key_Right);
    t.Key(Qt::Key_3);  // the seven cannot take the nine: said, and the run stays held
    EXPECT_EQ(t.Comment(), "В столбец 3 это не положишь");
    EXPECT_TRUE(t.e().Cursor().Lifted);
    t.Key(Qt::Key_Escape);
    EXPECT_EQ(t.e().Piles(), piles);
    EXPECT_EQ(t.e().MoveCount(), 0);
    EXPECT_FALSE(t.form->Panel1->isVisible());
    EXPECT_TRUE(t.At(1, 2)->isVisible());

    // The same run, this time put down: 1 marks the 8H at index 2, one Up reaches the 9H at index
    // 1, Return lifts both, and Space drops them once pile 2 is the chosen target.
    t.PlayByKeys(1, 1, 2);
    ASSERT_EQ(t.e().MoveCount(), 1);
    EXPECT_TRUE(t.Mark()->isVisible());
    QTest::keyClick(t.form.get(), Qt::Key_U);  // undo and redo by their letters, as before
    EXPECT_EQ(t.e().Piles(), piles);
    QTest::keyClick(t.form.get(), Qt::Key_R);
    EXPECT_EQ(t.e().MoveCount(), 1);
    EXPECT_TRUE(t.Mark()->geometry().contains(t.At(1, 0)->geometry()));  // it follows the table
    QTest::keySequence(t.form.get(), QKeySequence(Qt::Key_F2));          // a new game
    EXPECT_EQ(t.e().MoveCount(), 0);
    EXPECT_EQ(t.e().Piles()[0].size(), 50u);
}

// The desktop's undo and redo keys work beside U and R, through the same
// commands, under a Cyrillic layout too (the key is known by its place).
TEST(KeyboardPlay, TheDesktopsUndoAndRedoKeysRunTheSameCommands) {
    KeyTable t;
    PrepareTable(t.e(), {"[3C] 9H 8H", "[5D] TS"});
    // Counted on the actions themselves, so a key that changed the game without going through its
    // command would be noticed.
    int undos = 0, redos = 0;
    QObject::connect(t.form->Commands().Undo1, &QAction::triggered, [&] { ++undos; });
    QObject::connect(t.form->Commands().Redo1, &QAction::triggered, [&] { ++redos; });
    // Built by hand because QTest::keyClick sets no native scan code. The key code is the Cyrillic
    // letter, which is neither Z nor Y, so only the scan code can lead to the command. sendEvent
    // delivers before it returns, so the event may live on the stack and the counters are up to
    // date afterwards.
    const auto cyrillic = [&t](int key, quint32 scanCode, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, QString());
        QApplication::sendEvent(t.form.get(), &press);
    };
    // Undo and redo must alternate, beginning with undo: there is a single move to take back, and
    // each redo restores it for the next entry.
    const struct {
        const char* name;
        std::function<void()> press;
        bool undo;
    } keys[] = {
        {"Ctrl+Z", [&] { QTest::keyClick(t.form.get(), Qt::Key_Z, Qt::ControlModifier); }, true},
        {"Ctrl+Shift+Z",
         [&] { QTest::keyClick(t.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
         false},
        {"Ctrl+Я", [&] { cyrillic(0x42f, 52, Qt::ControlModifier); }, true},
        {"Ctrl+Y", [&] { QTest::keyClick(t.form.get(), Qt::Key_Y, Qt::ControlModifier); }, false},
        {"Ctrl+Z", [&] { QTest::keyClick(t.form.get(), Qt::Key_Z, Qt::ControlModifier); }, true},
        {"Ctrl+Н", [&] { cyrillic(0x41d, 29, Qt::ControlModifier); }, false},
    };
    const auto before = t.e().Piles();
    t.Drag(1, 1, t.Corner(2));
    ASSERT_EQ(t.e().MoveCount(), 1);
    const auto after = t.e().Piles();
    int wantUndos = 0, wantRedos = 0;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        k.press();
        (k.undo ? wantUndos : wantRedos)++;
        // Both counters are checked after each key, so one that runs the wrong command, or both,
        // fails.
        EXPECT_EQ(undos, wantUndos);
        EXPECT_EQ(redos, wantRedos);
        EXPECT_EQ(t.e().Piles(), k.undo ? before : after);
    }
    // Three of the six keys undo; redoing neither adds to the count nor lowers it.
    EXPECT_EQ(t.e().UndoCount(), 3);
}

TEST(KeyboardPlay, ScreenReadersHearCardsPilesAndTheCommentary) {
    KeyTable t;
    // Forty cards in the stock, ten to a deal, make the four deals spoken below.
    PrepareTable(t.e(), {"[9H] 8S", "", "QD"}, 40);
    auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(t.At(1, 1)), "восьмёрка пик");
    EXPECT_EQ(name(t.At(3, 0)), "дама бубен");
    // This is the 9H lying face down: a listener must learn no more than a player who sees the
    // table.
    EXPECT_EQ(name(t.At(1, 0)), "закрытая карта");

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t.form->Panel3);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "стол");
    // The child index is the pile number: 0 is the stock and 1 to 10 are the columns.
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), "колода: 4 раздачи");
    EXPECT_EQ(table->child(2)->text(QAccessible::Name), "пустой столбец 2");
    // The way back from child to index and parent has to hold, since the listener in the next test
    // finds the pile of an event by it.
    EXPECT_EQ(table->indexOfChild(table->child(5)), 5);
    EXPECT_EQ(table->child(5)->parent(), table);
    EXPECT_EQ(table->focusChild(), nullptr);  // no mark yet

    // The offscreen platform has no assistive bridge to hear the focus
    // events; the focus child they point at is what tools read.
    t.Key(Qt::Key_3);
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "столбец 3");
    t.Key(Qt::Key_1);
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Description),
              "1 закрытая, открыта: восьмёрка пик");

    t.Key(Qt::Key_Return);  // the eight may go to any empty column, the first offered
    ASSERT_TRUE(t.e().Cursor().Lifted);
    // While a run is held the focus child is the chosen target, not the column the run came from.
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "пустой столбец 2");
    QAccessibleInterface* words = QAccessible::queryAccessibleInterface(t.form->Label2);
    EXPECT_EQ(words->role(), QAccessible::StatusBar);
    EXPECT_FALSE(words->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(words->text(QAccessible::Name), t.form->Label2->text());
}

// A screen reader keeps what it was told of each pile and reads that when the
// focus comes: every change must be told, after it happened and before the
// focus moves there. The listener plays such a reader.
TEST(KeyboardPlay, ScreenReadersAreToldOfEachChangeBeforeTheFocus) {
    KeyTable t;
    PrepareTable(t.e(), {"[9H] 2C", "3S", "KD"}, 40);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t.form->Panel3);
    ASSERT_NE(table, nullptr);
    // Reads the tree as it is now, to be set against what the events have told.
    const auto live = [&](int pile, QAccessible::Text kind) {
        return table->child(pile)->text(kind);
    };
    // What the reader has: the tree as it first read it, then what events say.
    std::map<std::pair<int, QAccessible::Text>, QString> known;
    for (int pile = 0; pile < tarlen::kPileCount; ++pile)
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
            known[{pile, kind}] = live(pile, kind);
    QStringList heard;  // the names told, in order
    QStringList problems;
    int lastFocusGain = -1;
    // The listener takes the locals by reference, so it must be detached before the test returns.
    // Use EXPECT and not ASSERT until then, as a failed ASSERT would leave at once with it still
    // attached.
    SetTableEventListener([&](QAccessibleEvent& event) {
        const int pile = table->indexOfChild(event.accessibleInterface());
        switch (event.type()) {
            case QAccessible::NameChanged:
                // The text is read when the event arrives. An event sent ahead of its change
                // therefore stores the old words, and the later comparisons fail.
                known[{pile, QAccessible::Name}] = live(pile, QAccessible::Name);
                heard << known[{pile, QAccessible::Name}];
                break;
            case QAccessible::DescriptionChanged:
                known[{pile, QAccessible::Description}] = live(pile, QAccessible::Description);
                break;
            case QAccessible::StateChanged:
                // A state change also comes when a pile loses the focus; it counts as a gain only
                // if the focus child is already this pile.
                if (table->focusChild() == table->child(pile)) lastFocusGain = pile;
                break;
            case QAccessible::Focus:
                // Had the focus come to column 2 before the two of clubs was told, `known` would
                // still describe the three alone and differ from the tree. Such cases are gathered
                // and reported at the end.
                for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
                    if (known[{pile, kind}] != live(pile, kind))
                        problems << "focus came to " + known[{pile, kind}] + " before its change";
                if (lastFocusGain != pile) problems << "focus without its state";
                break;
            default:
                break;
        }
    });
    // Compares all piles, not just the focused one, so it also catches a change that sent no
    // event, such as the nine turning up in the column left behind.
    const auto everythingTold = [&](const char* after) {
        for (int pile = 0; pile < tarlen::kPileCount; ++pile)
            for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
                EXPECT_EQ(known[(std::pair{pile, kind})], live(pile, kind)) << after << " " << pile;
    };

    t.PlayByKeys(1, 1, 2);  // the two of clubs onto the three of spades; the nine turns up
    everythingTold("a run put down by keys");
    EXPECT_EQ(live(2, QAccessible::Description), "открыты: тройка пик, двойка треф");
    t.PlayByKeys(3, 0, 5);  // the king to an empty column
    everythingTold("a column emptied");
    EXPECT_TRUE(heard.contains("пустой столбец 3")) << heard.join(", ").toStdString();
    // Columns 3, 4 and 6 to 10 are empty by now and the deal is still expected to go through,
    // leaving 30 cards, or three deals.
    t.DealByKeys();
    everythingTold("a row dealt by keys");
    EXPECT_TRUE(heard.contains("колода: 3 раздачи")) << heard.join(", ").toStdString();
    // Forgets the deal by keys, so the check and its message cover the mouse deal alone.
    heard.clear();
    t.ClickStock();
    everythingTold("a row dealt by the mouse");
    EXPECT_TRUE(heard.contains("колода: 2 раздачи")) << heard.join(", ").toStdString();
    QTest::keyClick(t.form.get(), Qt::Key_U);
    everythingTold("an undo");
    SetTableEventListener({});
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}
