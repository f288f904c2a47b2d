// Cards that glide in the window: a player clicking, dragging and pressing
// keys faster than the glides never loses an action, every move counts at
// its moment, and once the glides are over every card shows where the game
// put it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <random>

#include "CardGlides.h"
#include "Headless.h"
#include "PlayTable.h"
#include "RandomGame.h"
#include "SaveGame.h"
#include "TableText.h"
#include "TableZoom.h"
#include "WindowFixture.h"

using namespace tarlen;
using tarlen::test::Drop;
using tarlen::test::LegalDrops;

namespace {

// The window at `size` (its first size when invalid), before anything is
// laid out for the game.
struct SizedTable : Table {
    explicit SizedTable(QSize size) {
        if (!size.isValid()) return;
        form->resize(size);
        QApplication::processEvents();
    }
};

struct FastPlayer : SizedTable {
    explicit FastPlayer(QSize size = {}) : SizedTable(size) {}
    // The same game on a table without a screen, told each move plainly.
    HeadlessTable<> shadow{e().Layout().Width(), e().Layout().Height()};
    std::mt19937 random{2024};

    int Chance() { return std::uniform_int_distribution<int>(0, 99)(random); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    }
    void Click(QPoint tablePoint) {
        QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(tablePoint));
    }
    void Key(Qt::Key key) { QTest::keyClick(Window(), key); }
    // Where a place of the game's lies on the screen, the cards fitting the window.
    QPoint Screen(TPoint at) { return TableZoom::Of(form->Panel3).Screen(at); }
    int Number(int pile, int index) {
        return e().Piles()[static_cast<size_t>(pile)][static_cast<size_t>(index)].Number;
    }

    // One thing a quick player does, on the table and on the shadow alike.
    void Act() {
        const std::vector<Drop> drops = LegalDrops(e());
        const int roll = Chance();
        TEngine& s = shadow.engine;
        if (roll < 35 && !drops.empty()) {
            const Drop& drop = Pick(drops);
            s.HideCursor();
            s.MCard1BeginMove(Number(drop.column, drop.index), 0, 0);
            Drag(drop.column, drop.index, Screen({drop.target.X, drop.target.Y}));
            s.MCard1EndMove(drop.target.X, drop.target.Y);
        } else if (roll < 45 && !e().Piles()[kStock].empty()) {
            for (const TKart& kart : e().Piles()[kStock])
                if (TMCard* card = Card(kart.Number); card->HasOnClick()) {
                    s.HideCursor();
                    Click(card->geometry().center());
                    s.Card1Click();
                    break;
                }
        } else if (roll < 55) {
            // A double-click on a column's top card sends it to its best place.
            const int c = std::uniform_int_distribution<int>(1, 10)(random);
            if (e().Piles()[static_cast<size_t>(c)].empty()) return;
            const int top = static_cast<int>(e().Piles()[static_cast<size_t>(c)].size()) - 1;
            s.HideCursor();
            QTest::mouseDClick(Window(), Qt::LeftButton, {},
                               InWindow(At(c, top)->pos() + QPoint(10, 10)));
            s.AutoMove(Number(c, top));
        } else if (roll < 62 && !e().Piles()[1].empty()) {
            // Let a card go where nothing may take it: it glides back.
            const int top = static_cast<int>(e().Piles()[1].size()) - 1;
            const TPoint far{5, e().Layout().Height() - 5};
            s.HideCursor();
            s.MCard1BeginMove(Number(1, top), 0, 0);
            Drag(1, top, Screen(far));
            s.MCard1EndMove(far.x, far.y);
        } else if (roll < 72) {
            Key(Qt::Key_U);
            s.FormKeyPress(U'u');
        } else if (roll < 80) {
            Key(Qt::Key_R);
            s.FormKeyPress(U'r');
        } else {
            // Keys alone: a column's digit, then Enter to take its top card
            // and Enter to put it on its first place.
            const int c = std::uniform_int_distribution<int>(1, 10)(random);
            Key(static_cast<Qt::Key>(Qt::Key_0 + c % 10));
            Key(Qt::Key_Return);
            Key(Qt::Key_Return);
            s.CursorToColumn(c);
            s.CursorKeyPress(CursorKey::Take);
            s.CursorKeyPress(CursorKey::Take);
        }
    }

    // Every card control lies where the game says, showing its side.
    void ExpectCardsInPlace() {
        for (const TKarts& pile : e().Piles())
            for (const TKart& kart : pile) {
                const TMCard* card = Card(kart.Number);
                ASSERT_EQ(card->pos(), Screen(e().Layout().CardPos(kart.Number))) << kart.Number;
                ASSERT_EQ(card->CardState(), kart.Side) << kart.Number;
            }
    }
    QByteArray Saved() {
        const QString path = dir.filePath("fast.SOL");
        form->SetFileDialogHook([path](bool) { return path; });
        form->TB5Click();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A quick player's game from the first deal, checked at every step.
void PlayFast(FastPlayer& p) {
    ASSERT_TRUE(p.form->Commands().Animation1->isChecked());
    // A new game, its cards flying in. One fixed deal: a random one may
    // leave the quick player stuck after a few moves.
    const uint32_t deal = 5;
    p.e().DealNumbered(deal);
    ASSERT_TRUE(p.form->Table().Glides().Busy());
    p.shadow.engine.SetRules(p.e().Rules());
    p.shadow.engine.DealNumbered(deal);
    int glidingInputs = 0;
    for (int step = 0; step < 160; ++step) {
        // Now and then the player waits a little, mostly not at all.
        if (p.Chance() < 40) QTest::qWait(std::uniform_int_distribution<int>(1, 60)(p.random));
        glidingInputs += p.form->Table().Glides().Busy();
        ASSERT_NO_FATAL_FAILURE(p.Act()) << "step " << step;
        // The move is on the table and in the history the moment it is made.
        ASSERT_EQ(p.e().History(), p.shadow.engine.History()) << "step " << step;
        ASSERT_EQ(p.e().UndoCount(), p.shadow.engine.UndoCount()) << "step " << step;
        ASSERT_EQ(p.e().Piles(), p.shadow.engine.Piles()) << "step " << step;
        ASSERT_NO_FATAL_FAILURE(p.ExpectCardsInPlace()) << "step " << step;
    }
    EXPECT_GT(glidingInputs, 40);      // the input did meet glides under way
    EXPECT_GT(p.e().MoveCount(), 30);  // and the game went somewhere

    const std::vector<uint8_t> expected = EncodeSavedGame(SavedGameOf(p.shadow.engine));
    EXPECT_EQ(p.Saved(), QByteArray(reinterpret_cast<const char*>(expected.data()),
                                    static_cast<qsizetype>(expected.size())));

    // Landed, the table looks as one laid out afresh without glides.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.form->Table().Glides().Busy(); }, 2000));
    const QImage landed = p.form->Panel3->grab().toImage();
    p.form->Options().AnimationClick(false);
    p.e().RelayOut();
    EXPECT_TRUE(landed == p.form->Panel3->grab().toImage());
}

TEST(GlidesInTheWindow, FastInputIsNeverLostAndLeavesNoCardAstray) {
    FastPlayer p;
    PlayFast(p);
}

// The same on a window whose cards grew with it.
TEST(GlidesInTheWindow, FastInputOnCardsThatFitALargeWindow) {
    FastPlayer p({1280, 800});
    ASSERT_GT(TableZoom::Of(p.form->Panel3).Factor(), 1.5);
    PlayFast(p);
}

// Stored off, the option starts off and a move simply jumps; turned on again
// it is kept for the next start.
TEST(GlidesInTheWindow, TheOptionIsKeptAndOffTheCardsJump) {
    WindowFixture f("[Settings]\nRules=1391\nAnimation=0\n");
    EXPECT_FALSE(f.form->Commands().Animation1->isChecked());
    EXPECT_FALSE(f.engine().Animation());
    tarlen::test::PrepareTable(f.engine(), {"[2C] 9H 8H", "[5D] TS"});
    f.engine().MoveColumn(kColumnMove, 2, 1, 1, MoveMode::Play);
    EXPECT_FALSE(f.form->Table().Glides().Busy());
    f.form->Commands().Animation1->trigger();
    EXPECT_TRUE(f.engine().Animation());
    f.engine().UndoMov();
    EXPECT_TRUE(f.form->Table().Glides().Busy());
    f.form->close();
    QFile ini(f.IniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Animation=1"));
}

}  // namespace
