// Saved games in the main window: the dialogs, writing whole files, loading
// with the replay, damaged files refused, commands during a replay.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "FileSizeLimit.h"
#include "PaintedPanel.h"
#include "RandomGame.h"
#include "SaveGame.h"
#include "WindowFixture.h"
#include "support/AnswerModal.h"

using namespace tarlen;

namespace {

// Both texts are compared with the start of what the player is told, because a reason can follow
// after a line break.
const QString kReadError = "Incorrect format or error read file";
const QString kWriteError = "Error Writing File";

// Cards are numbered by rank, four suits to a rank, with the Two lowest and the Ace counted as 14:
// the Two of spades is 1, the King 4 * 11 + 1 = 45, the Ace 4 * 12 + 1 = 49.
int Spade(int rank) { return 4 * ((rank == 1 ? 14 : rank) - 2) + 1; }

// Column tops from the King of spades (column 1) down to the Four (column
// 10); under the tops of columns 2, 3 and 4 lie the Three, Two and Ace of
// spades, under that of column 5 the Eight of hearts. Twelve column moves
// gather the spades in column 1.
std::array<uint8_t, kCardCount> SpadesDeal() {
    // Zero marks a place not yet decided; card numbers start at 1.
    std::array<int, kCardCount> order{};
    // The last ten places of the deal are the column tops: 94 to 99 for columns 5 to 10, then 100
    // to 103 for columns 1 to 4, which get one card more. So c = 1 puts the King at 100 and c = 5
    // puts the Nine at 94.
    for (int c = 1; c <= 10; ++c)
        order[static_cast<size_t>(c <= 4 ? 99 + c : 89 + c)] = Spade(14 - c);
    // Places 91 to 93 are one row, ten places, below the tops of columns 2 to 4. The card at 84
    // lies in the same way under the Nine at 94.
    order[91] = Spade(3);
    order[92] = Spade(2);
    order[93] = Spade(1);
    order[84] = 4 * (8 - 2) + 4;  // Eight of hearts
    std::array<bool, kCardCount + 1> used{};
    // Undecided places mark entry 0, which does no harm since the search below starts at 1.
    for (int n : order) used[static_cast<size_t>(n)] = true;
    std::array<uint8_t, kCardCount> deal{};
    int next = 1;
    // Each undecided place takes the lowest number not yet used. The chosen cards are all
    // different, so there are exactly as many spare numbers as open places, and next cannot run
    // off the end of used while a place still needs one.
    for (size_t i = 0; i < deal.size(); ++i) {
        while (order[i] == 0 && used[static_cast<size_t>(next)]) ++next;
        deal[i] = static_cast<uint8_t>(order[i] != 0 ? order[i] : next++);
    }
    return deal;
}

// One step of a scripted game: 'm' moves the top `count` cards of column
// `from` to pile `to`, 'a' plays any legal column move, 'd' deals a row,
// 'u' undoes and 'r' redoes.
struct Step {
    char kind;
    int from = 0, count = 0, to = 0;
};

// Plays the steps through the engine's own calls and stops at the first one that doesn't take. A
// fatal failure only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void Play(TEngine& e, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(1, s.kind) + std::to_string(s.from) + ">" + std::to_string(s.to));
        const int before = e.MoveCount();
        if (s.kind == 'm') {
            // MoveColumn wants the index of the first card moved, not a count: 13 cards off a
            // column of 18 would start at index 5.
            const int start =
                static_cast<int>(e.Piles()[static_cast<size_t>(s.from)].size()) - s.count;
            // Move type 2 is for a target beyond the last column, as when the full suit goes to
            // pile 11; type 1 is column to column.
            e.MoveColumn(s.to > kLastColumn ? 2 : 1, s.to, s.from, start, MoveMode::Play);
        } else if (s.kind == 'a') {
            // The first column whose top card has another column to go to is used. The break
            // leaves only the loop over targets; the changed move count is what ends this one, so
            // exactly one move is played.
            for (int c = kFirstColumn; c <= kLastColumn && e.MoveCount() == before; ++c) {
                const int top = static_cast<int>(e.Piles()[static_cast<size_t>(c)].size()) - 1;
                for (const TDropTarget& t : e.FindTargets(c, top))
                    if (t.Pile <= kLastColumn) {
                        e.MoveColumn(1, t.Pile, c, top, MoveMode::Play);
                        break;
                    }
            }
        } else if (s.kind == 'd') {
            e.Card1Click();
        } else {
            s.kind == 'u' ? e.UndoMov() : e.RedoMov();
        }
        // An undo takes one off the move count and every other step adds one. A move the engine
        // refused leaves the count alone and is caught here, at its own step, rather than as a
        // puzzling table later on.
        ASSERT_EQ(e.MoveCount(), before + (s.kind == 'u' ? -1 : 1));
    }
}

// Column moves, a suit removal, row deals, undos and a redo; ends with one
// move undone and not redone: 15 moves made, 2 undone.
const std::vector<Step> kScript = {
    {'m', 2, 1, 1},
    {'m', 3, 1, 1},
    {'m', 4, 1, 1},
    {'m', 5, 1, 1},
    {'m', 6, 1, 1},
    {'m', 7, 1, 1},
    {'m', 8, 1, 1},
    {'m', 9, 1, 1},
    {'m', 10, 1, 1},
    {'m', 2, 1, 1},
    {'m', 3, 1, 1},
    {'m', 4, 1, 1},
    {'m', 1, 13, 11},
    {'d'},
    {'u'},
    {'r'},
    {'a'},
    {'d'},
    {'u'},
};

void DealSpades(WindowFixture& f) {
    // Only the deal is filled in, so the game loaded is the bare deal with no moves to replay.
    SavedGame spades;
    spades.DealOrder = SpadesDeal();
    EXPECT_TRUE(f.engine().LoadGame(spades));
}

void PlayScriptedGame(WindowFixture& f) {
    DealSpades(f);
    ASSERT_NO_FATAL_FAILURE(Play(f.engine(), kScript));
}

// How one card stands on the screen, so that a comparison also catches a window that no longer
// agrees with the engine.
struct CardSeen {
    int left, top;
    bool visible;
    int state;
    bool movable;
    bool operator==(const CardSeen&) const = default;
};

// Everything of the game in progress: table, cards, counters and lists.
struct GameSeen {
    std::vector<std::vector<int>> piles;
    std::vector<CardSeen> cards;
    int32_t moves, undos;
    uint8_t suitRun;
    std::vector<TMoveItem> history, redo;
    std::array<uint8_t, kCardCount> deal;
    bool operator==(const GameSeen&) const = default;
};

// Failures show the counters and piles rather than raw bytes.
void PrintTo(const GameSeen& g, std::ostream* os) {
    *os << "moves " << g.moves << ", undos " << g.undos << ", redo " << g.redo.size() << ", piles";
    for (const std::vector<int>& pile : g.piles) *os << " " << pile.size();
}

// Takes a full copy by value, so it stays as it was while the game goes on and can be compared
// with a later one.
GameSeen Seen(WindowFixture& f) {
    TEngine& e = f.engine();
    // The values follow the order of the fields in GameSeen. Piles and cards start empty and are
    // filled by the loops below.
    GameSeen seen{{},          {},          e.MoveCount(), e.UndoCount(),
                  e.SuitRun(), e.History(), e.RedoList(),  e.DealOrder()};
    for (const TKarts& pile : e.Piles()) {
        seen.piles.emplace_back();
        for (const TKart& k : pile) seen.piles.back().push_back(k.Number);
    }
    // Card numbers run from 1 to kCardCount inclusive, unlike the indexes of the piles.
    for (int n = 1; n <= kCardCount; ++n) {
        const TMCard* c = f.Card(n);
        seen.cards.push_back({c->x(), c->y(), c->Visible(), c->CardState(), c->IsMove()});
    }
    return seen;
}

// A file that can't be opened reads as empty, so the tests check a size or the contents rather
// than rely on this to report it.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An older file of that name is cut to nothing first. The bytes are flushed when the QFile goes at
// the end, so the file is whole once this returns.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs a toolbar button's command as the player does, with `path` as the
// name the file dialog gives.
void ClickWithFile(WindowFixture& f, const char* button, const QString& path) {
    // The hook stays set after the click and ignores its flag, so a save and a load would both be
    // given this path until another hook replaces it.
    f.form->SetFileDialogHook([path](bool) { return path; });
    // The click is handled before this returns, replay included, which is why tests can look at
    // the table straight after Load. Whatever should happen during a replay has to be put on a
    // timer beforehand.
    QTest::mouseClick(f.form->findChild<QToolButton*>(button), Qt::LeftButton);
}
void Save(WindowFixture& f, const QString& path) { ClickWithFile(f, "TB5", path); }
void Load(WindowFixture& f, const QString& path) { ClickWithFile(f, "TB6", path); }

// Writes down every progress bar shown and how the window stood then.
struct ProgressWatch : QObject {
    // Plain values are kept instead of a pointer, because the bar no longer exists by the time the
    // tests look.
    struct Shown {
        QRect geometry;
        int minimum, maximum;
        bool tableEnabled, toolbarEnabled, menusEnabled;
    };
    TForm1& form;
    std::vector<Shown> shown;
    // The filter sits on the application, not on the window, since the bar to watch is created
    // only during the load.
    explicit ProgressWatch(TForm1& f) : form(f) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = qobject_cast<QProgressBar*>(watched);
        if (bar && event->type() == QEvent::Show)
            shown.push_back(
                {bar->geometry(), bar->minimum(), bar->maximum(), form.Panel3->isEnabled(),
                 form.findChild<QToolBar*>("TBar1")->isEnabled(), form.menuBar()->isEnabled()});
        // False passes the event on, so watching changes nothing in the window.
        return false;
    }
};

// Writes four bytes, lowest first, over bytes that must already be there: 16 becomes 10 00 00 00
// in hex, and -15 becomes F1 FF FF FF. The cast to unsigned makes the shift of a negative number
// plain bit moving.
void PutInt32(QByteArray& b, int at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

// Replaces the moves of a saved game and leaves its deal alone: the file is cut to its 164 header
// bytes, the count at 152 is set to match, and five bytes are added for each move.
void PutRecords(QByteArray& b, const std::vector<TMoveItem>& moves) {
    b.resize(164);
    PutInt32(b, 152, static_cast<int32_t>(moves.size()));
    for (const TMoveItem& m : moves)
        for (uint8_t byte : {m.MoveType, m.FromPile, m.ToPile, m.Count, m.WasFaceUp})
            b.append(static_cast<char>(byte));
}

}  // namespace

TEST(SavedGames, SavedRightAfterTheDealTheGameIs164BytesAndLoadsWithoutReplay) {
    WindowFixture f("[Settings]\nRules=1391\n");
    // A deal without a single move is the smallest game there is: the header and no records.
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    const GameSeen dealt = Seen(f);
    Save(f, f.dir.filePath("dealt"));  // the extension comes with the name
    EXPECT_EQ(ReadAll(f.dir.filePath("dealt.SOL")).size(), 164);

    // Another deal and a row from the stock, so that the load has a different table to put right.
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    f.engine().Card1Click();
    ProgressWatch watch(*f.form);
    Load(f, f.dir.filePath("dealt.SOL"));
    EXPECT_EQ(Seen(f), dealt);
    // With no moves to replay, no progress bar comes up.
    EXPECT_TRUE(watch.shown.empty());
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
}

TEST(SavedGames, AScriptedGameLoadsAsSavedAndSavesToTheSameBytes) {
    WindowFixture f("[Settings]\nRules=1391\n");
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(f));
    GameSeen expected = Seen(f);
    expected.redo.clear();  // the move undone and not redone is not kept
    const QString first = f.dir.filePath("first.SOL");
    Save(f, first);
    const QByteArray bytes = ReadAll(first);
    // The header and fifteen records of five bytes, 239 in all. The undone moves leave no records.
    EXPECT_EQ(bytes.size(), 164 + 5 * 15);

    f.form->Button2Click(tarlen::TDealMode::NewGame);
    ProgressWatch watch(*f.form);
    Load(f, first);
    EXPECT_EQ(Seen(f), expected);
    EXPECT_EQ(f.engine().MoveCount(), 15);
    // Both undos of the script still count after loading, though the records hold only the moves
    // that stood.
    EXPECT_EQ(f.engine().UndoCount(), 2);
    EXPECT_EQ(f.engine().Piles()[11].size(), 13u);
    EXPECT_TRUE(f.form->findChild<QAction*>("Undo1")->isEnabled());
    EXPECT_FALSE(f.form->findChild<QAction*>("Redo1")->isEnabled());
    EXPECT_TRUE(f.form->Panel3->isEnabled());
    EXPECT_TRUE(f.form->findChild<QToolBar*>("TBar1")->isEnabled());
    EXPECT_EQ(f.form->findChild<QProgressBar*>(), nullptr);

    // The bar lies over status panel 1 while the table and toolbar wait.
    ASSERT_EQ(watch.shown.size(), 1u);
    const ProgressWatch::Shown& bar = watch.shown[0];
    const QStatusBar* status = f.form->statusBar();
    const int panel0 = f.form->findChild<QLabel*>("StatusPanel0")->width();
    const int panel1 = f.form->findChild<QLabel*>("StatusPanel1")->width();
    EXPECT_EQ(bar.geometry, QRect(panel0 + 4, 4, panel1 - 6, status->height() - 6));
    EXPECT_EQ(bar.minimum, 0);
    // One less than the fifteen moves of the script.
    EXPECT_EQ(bar.maximum, 14);
    EXPECT_FALSE(bar.tableEnabled);
    EXPECT_FALSE(bar.toolbarEnabled);
    // The menus stay enabled as a whole during the replay; the single commands are what is held
    // back, as a later test checks.
    EXPECT_TRUE(bar.menusEnabled);

    const QString second = f.dir.filePath("second.SOL");
    Save(f, second);
    // Saving what was loaded gives the same file, so nothing the format holds is lost or changed
    // on the way through.
    EXPECT_EQ(ReadAll(second), bytes);
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
}

TEST(SavedGames, DamagedFilesAreRefusedAndTheGameGoesOn) {
    WindowFixture f("[Settings]\nRules=1391\n");
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(f));
    const QString good = f.dir.filePath("good.SOL");
    Save(f, good);
    const QByteArray bytes = ReadAll(good);
    // Type 1, from column 5 to column 4, one card, the card beneath not face up before.
    const TMoveItem nineOnTen{1, 5, 4, 1, 0};  // the Eight of hearts comes up after it

    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
        // Null means that the bare read error is expected, with nothing after it.
        const char* reason = nullptr;  // told after the message
    };
    // Each case spoils a fresh copy of the good file in one way. Offsets below 164 are in the
    // header; 164 + 5 * 3 + 2 is the third byte of the fourth record, the pile the move goes to.
    // The count of 16 is one more than the fifteen records present.
    const Case cases[] = {
        {"a signature differing in one character", [](QByteArray& b) { b[17] = 'r'; }},
        {"byte 44 not 0", [](QByteArray& b) { b[44] = '.'; }},
        {"a header of 163 bytes", [](QByteArray& b) { b.resize(163); }},
        {"an empty file", [](QByteArray& b) { b.clear(); }},
        {"N negative", [](QByteArray& b) { PutInt32(b, 152, -15); }},
        {"N larger than the records", [](QByteArray& b) { PutInt32(b, 152, 16); }},
        {"a deal with a repeated card", [](QByteArray& b) { b[100] = b[45]; }},
        {"a record naming pile 19", [](QByteArray& b) { b[164 + 5 * 3 + 2] = 19; }},
        {"a record that moves a mixed run",
         [&](QByteArray& b) {
             // The first two moves are legal: the Nine of spades goes on the Ten in column 4, then
             // the Eight of hearts on the Nine. The third would carry all three to the Jack in
             // column 3, but a run of two suits can't move together. So the file is refused at its
             // last record, after a good deal and good moves.
             PutRecords(b, {nineOnTen, nineOnTen, {1, 4, 3, 3, 0}});
         }},
        {"a good game grown past a few megabytes",
         [](QByteArray& b) { b.append(QByteArray(4 << 20, '\0')); },
         "Файл больше любого, что пишет игра."},
    };

    // The game under way must differ from the good file, or a load that went through by mistake
    // could pass unnoticed.
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    f.engine().Card1Click();
    const GameSeen before = Seen(f);
    // A refusal is exactly one message and a game unchanged in every part that Seen takes. The
    // ASSERT leaves only this lambda, so the loops below go on to their next case.
    auto refused = [&](const QString& path) {
        f.messages.clear();
        Load(f, path);
        ASSERT_EQ(f.messages.size(), 1);
        EXPECT_TRUE(f.messages[0].startsWith(kReadError)) << f.messages[0].toStdString();
        EXPECT_EQ(Seen(f), before);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray damaged = bytes;
        c.damage(damaged);
        const QString path = f.dir.filePath("damaged.SOL");
        ASSERT_NO_FATAL_FAILURE(WriteAll(path, damaged));
        refused(path);
        // Here the whole text is compared, not just its start. value(0) gives an empty string if
        // no message came, where an index would be out of range.
        EXPECT_EQ(f.messages.value(0), c.reason ? kReadError + '\n' + c.reason : kReadError);
    }
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. The load
    // has to turn it down without such a wait, or the test would hang.
    const QString pipe = f.dir.filePath("pipe.SOL");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A name with no file, a folder and a pipe: none of them is a regular file, and each is
    // refused as a damaged one is.
    for (const QString& other : {f.dir.filePath("missing.SOL"), f.dir.path(), pipe}) {
        SCOPED_TRACE(other.toStdString());
        refused(other);
    }
    // Nothing was left half done: the good file still loads.
    Load(f, good);
    EXPECT_EQ(f.engine().MoveCount(), 15);
}

TEST(SavedGames, CommandsWaitWhileALoadedGameIsReplayed) {
    WindowFixture f("[Settings]\nRules=1391\n");
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(f));
    GameSeen expected = Seen(f);
    expected.redo.clear();
    const QString path = f.dir.filePath("game.SOL");
    Save(f, path);
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    // The deal above may have asked a question of its own, so only those asked after this point
    // matter.
    const int questions = f.questions;

    int dialogs = 0;
    f.form->SetFileDialogHook([&](bool) {
        ++dialogs;
        return path;
    });
    const char* held[] = {"N8", "N18", "Sv", "Ld", "Undo1", "Redo1", "Cardsaver2"};
    QStringList enabledDuringReplay;
    // The timer is due at once but fires only when events are next handled, which is during the
    // replay started by the click below.
    QTimer::singleShot(0, f.form.get(), [&] {
        // Should a card saver start after all, it ends soon and the test fails.
        auto* stopper = new QTimer(f.form.get());
        QObject::connect(stopper, &QTimer::timeout, [&] { f.engine().StopSaver(); });
        stopper->start(200);
        // Names are collected rather than checked here, so that a failure lists every command that
        // was left enabled.
        for (const char* name : held)
            if (f.form->findChild<QAction*>(name)->isEnabled()) enabledDuringReplay << name;
        for (QKeySequence key :
             {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_F3),
              QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_L),
              QKeySequence(Qt::Key_U), QKeySequence(Qt::Key_R), QKeySequence(Qt::Key_F12)})
            QTest::keySequence(f.form.get(), key);
        // Triggered directly too, since a command could be deaf to its key and still run from
        // elsewhere.
        for (const char* name : held) f.form->findChild<QAction*>(name)->trigger();
    });
    QTest::mouseClick(f.form->findChild<QToolButton*>("TB6"), Qt::LeftButton);
    EXPECT_TRUE(enabledDuringReplay.isEmpty()) << enabledDuringReplay.join(" ").toStdString();
    EXPECT_EQ(Seen(f), expected);
    // The one dialog is that of the click itself; the save and load tried during the replay opened
    // none.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(f.questions, questions);

    // Afterwards the same keys reach their commands again.
    for (const char* name : {"N8", "N18", "Sv", "Ld", "Undo1", "Cardsaver2"})
        EXPECT_TRUE(f.form->findChild<QAction*>(name)->isEnabled()) << name;
    QTest::keySequence(f.form.get(), QKeySequence(Qt::Key_U));
    // One undo from the fifteen moves loaded.
    EXPECT_EQ(f.engine().MoveCount(), 14);
    QTest::keySequence(f.form.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(dialogs, 2);
}

// A long replay runs move by move with the table shown; the player's first
// key or click puts the end position on the table at once, every counter as
// the whole replay would leave it.
TEST(SavedGames, AKeyOrAClickFinishesALongReplayAtOnce) {
    // The same bytes are loaded three times: once left to run to its end, as the measure, then cut
    // short by a key and by a click.
    const std::vector<uint8_t> bytes = tarlen::test::RandomSavedGame(3000, 7, 5);
    WindowFixture whole("[Settings]\nRules=1391\n");
    const QString path = whole.dir.filePath("long.SOL");
    WriteAll(path,
             QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    Load(whole, path);
    // Guards the test itself: a short game would be over in a few turns anyway, and the limit on
    // turns below would prove nothing.
    ASSERT_GT(whole.engine().MoveCount(), 2900);
    const GameSeen expected = Seen(whole);
    const QString counters = whole.form->findChild<QLabel*>("StatusPanel0")->text() + " " +
                             whole.form->findChild<QLabel*>("StatusPanel1")->text();

    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "a key" : "a click");
        WindowFixture f("[Settings]\nRules=1391\n");
        int turns = 0;  // of the event loop while the replay runs
        QTimer counter;
        QObject::connect(&counter, &QTimer::timeout, [&] { ++turns; });
        // A timer of 0 ms fires on each pass of the event loop, so turns tells how long the replay
        // went on handling events.
        counter.start(0);
        QTimer::singleShot(0, f.form.get(), [&] {
            // The input goes to the window as a player's would, not straight to a widget. The
            // click falls on the table, its point mapped from the panel to the window.
            if (key)
                QTest::keyClick(f.form->windowHandle(), Qt::Key_Space);
            else
                QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {},
                                  f.form->Panel3->mapTo(f.form.get(), QPoint(300, 300)));
        });
        Load(f, path);
        counter.stop();
        // Far fewer turns than the 2900 moves and more, so the rest of the game was put on the
        // table in one go.
        EXPECT_LT(turns, 10);
        EXPECT_EQ(Seen(f), expected);
        EXPECT_EQ(f.form->findChild<QLabel*>("StatusPanel0")->text() + " " +
                      f.form->findChild<QLabel*>("StatusPanel1")->text(),
                  counters);
        EXPECT_EQ(f.form->findChild<QProgressBar*>(), nullptr);
        EXPECT_TRUE(f.form->Panel3->isEnabled());
        EXPECT_TRUE(f.form->Commands().Undo1->isEnabled());
        EXPECT_EQ(f.engine().MoveCount(), expected.moves) << "the key itself played nothing";
    }
}

TEST(SavedGames, ClosingTheWindowStopsTheReplay) {
    WindowFixture f("[Settings]\nRules=1391\n");
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(f));
    const QString path = f.dir.filePath("game.SOL");
    Save(f, path);
    // Stays at -1 if the timer never fires, so the 0 expected below also proves that the window
    // was closed while the replay was under way.
    int movesWhenClosed = -1;
    QTimer::singleShot(0, f.form.get(), [&] {
        movesWhenClosed = f.engine().MoveCount();
        f.form->close();
    });
    Load(f, path);
    EXPECT_EQ(movesWhenClosed, 0);
    // The close came before the first move was replayed, and none was played after it.
    EXPECT_EQ(f.engine().MoveCount(), 0);
    EXPECT_TRUE(f.engine().Closing());
    EXPECT_EQ(f.form->findChild<QProgressBar*>(), nullptr);
}

TEST(SavedGames, ASaveThatCannotBeWrittenKeepsTheOlderFile) {
    WindowFixture f("[Settings]\nRules=1391\n");
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(f));
    const QString path = f.dir.filePath("game.SOL");
    Save(f, path);
    const QByteArray older = ReadAll(path);
    ASSERT_EQ(older.size(), 164 + 5 * 15);
    // One move fewer than in the file: a save that did get through would write 234 bytes instead
    // of 239, so the comparison with the older bytes can tell them apart.
    f.engine().UndoMov();

    {
        // The block ends the limit before the checks and the second save, which has to fail for
        // its own reason.
        const FileSizeLimit fullDisk(100);  // full after 100 bytes of the new file
        Save(f, path);
    }

    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_TRUE(f.messages[0].startsWith(kWriteError + "\n")) << f.messages[0].toStdString();
    EXPECT_EQ(ReadAll(path), older);
    // The pattern would also match a half-written file left beside the game under a longer name.
    EXPECT_EQ(QDir(f.dir.path()).entryList({"game.SOL*"}, QDir::Files), QStringList{"game.SOL"});

    // A folder that does not exist: the message and no file anywhere.
    f.messages.clear();
    Save(f, f.dir.filePath("nowhere/game.SOL"));
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_TRUE(f.messages[0].startsWith(kWriteError + "\n")) << f.messages[0].toStdString();
}

TEST(SavedGames, TheCardSaverOnlyStops) {
    WindowFixture f("[Settings]\nRules=1391\n");
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    int dialogs = 0;
    f.form->SetFileDialogHook([&](bool) {
        ++dialogs;
        return QString();
    });
    // Save and load are tried in turn, each with the card saver running: the command ends the
    // saver and goes no further, so no dialog opens.
    for (auto command : {&TForm1::TB5Click, &TForm1::TB6Click}) {
        f.engine().StartSaver();
        (f.form.get()->*command)();
        EXPECT_FALSE(f.engine().SaverRunning());
        EXPECT_EQ(dialogs, 0);
    }
}

// The dialogs open in the player's documents folder at first, never in the
// program's own, then in the folder last used.
TEST(SavedGames, TheFileDialogsStartInTheDocumentsThenWhereTheLastGameWent) {
    WindowFixture f("[Settings]\nRules=1391\n");
    const QString documents = f.dir.filePath("Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    // The folder may not exist yet, and opening the file below would not create it.
    ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME")));
    // Qt looks up the documents folder in this file on Linux, so writing it moves that folder into
    // the test's own directory.
    const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs";
    {
        // The inner block closes the file, and so flushes it, before any dialog asks for the
        // folder.
        QFile file(userDirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    }
    // Runs however the test ends, an early ASSERT included, so that later tests in the same
    // process don't find this documents folder.
    const auto removed = qScopeGuard([&] { QFile::remove(userDirs); });
    // An empty hook brings back the real file dialog, which the other tests replace.
    f.form->SetFileDialogHook({});
    DealSpades(f);
    ASSERT_NO_FATAL_FAILURE(Play(f.engine(), {{'m', 2, 1, 1}}));
    const GameSeen saved = Seen(f);
    const QString typed = f.dir.filePath("typed");  // a name without the extension
    // Has to be called before the command, which returns only once its dialog has been answered.
    auto answer = [typed](QString title, QString filter, QFileDialog::AcceptMode mode,
                          QString folder) {
        // Everything is captured by value, because the check runs after this lambda has returned
        // and its parameters are gone.
        AnswerModal<QFileDialog>([=](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), title);
            EXPECT_EQ(d->nameFilters(), QStringList{filter});
            EXPECT_EQ(d->defaultSuffix(), "SOL");
            EXPECT_EQ(d->acceptMode(), mode);
            EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
            EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(d->directory().absolutePath(), QDir(folder).absolutePath());
            d->selectFile(typed);
            // QFileDialog makes accept protected while QDialog has it public. The call is virtual,
            // so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();  // as the Save or Open button does
        });
    };
    answer("Save current game", "Tarlen solitare (*.SOL)", QFileDialog::AcceptSave, documents);
    f.form->TB5Click();
    // The header and one record, 169 bytes, under the typed name with the suffix added.
    EXPECT_EQ(ReadAll(typed + ".SOL").size(), 164 + 5);

    // A row dealt after saving, so the load has something to take back.
    f.engine().Card1Click();
    // The folder expected is now the one the game was saved in, no longer the documents.
    answer("Open saved game", "Tarlen Solitare (*.SOL)", QFileDialog::AcceptOpen, f.dir.path());
    f.form->TB6Click();
    EXPECT_EQ(Seen(f), saved);
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
}
