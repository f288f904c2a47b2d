// The window with a desktop deck: kept in the settings and shown at start,
// chosen from "Параметры → Колода", refused with a message and nothing
// changed, and a stored deck gone at start told on the commentary line.
#include <gtest/gtest.h>

#include <QMenu>

#include "DeckChoice.h"
#include "DeckFaces.h"
#include "DeckModule.h"
#include "TestDecks.h"
#include "WindowFixture.h"

namespace {

const QString kDecks = TARLEN_TEST_DECKS;
const QString kWhole = kDecks + "/carddecks/svg-whole";

QColor Middle(const QImage& picture) {
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

QByteArray Ini(const QString& deck, bool deckBack) {
    return QString("[Settings]\nDeck=%1\nDeckBack=%2\n").arg(deck).arg(deckBack ? 1 : 0).toUtf8();
}

std::function<void(WindowFixture&)> ModuleInBuild() {
    return [](WindowFixture&) { SetDeckModuleFoldersForTesting({TARLEN_BUILD_DIR}); };
}

// Picks entry `entry` of "Колода" as the player would.
void PickDeck(WindowFixture& t, const QString& entry) {
    t.form->Decks().SetDeckFolders({kDecks});
    auto* menu = t.form->findChild<QMenu*>("DeckMenu");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    auto* action = menu->findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry.toStdString();
    action->trigger();
}

bool ShowsDeck(TMCard* card) { return Middle(card->FacePicture()) == TestDeckMark(card->Value()); }

}  // namespace

TEST(DeckWindowTest, AStoredDeckShowsAtStartAndTheMenuChangesOrRefusesIt) {
    WindowFixture t(Ini(kWhole, true), ModuleInBuild());
    TMCard* card = t.Card(30);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsDeck(card); }, 10000));
    EXPECT_EQ(Middle(card->BackPicture()), TestDeckMark(DeckFaces::kBack));
    EXPECT_EQ(Middle(card->ZoomedFace()), TestDeckMark(card->Value()));  // the drag's picture

    // Our own deck again, its back ours too.
    PickDeck(t, "Deck0");
    EXPECT_FALSE(ShowsDeck(card));
    EXPECT_NE(Middle(card->BackPicture()), TestDeckMark(DeckFaces::kBack));
    EXPECT_TRUE(t.form->Options().Settings().Deck.isEmpty());

    // A deck without the queen of hearts: a box says so, nothing changes.
    PickDeck(t, "Deck1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.messages.isEmpty(); }, 10000));
    EXPECT_TRUE(t.messages.last().contains("«queen_heart»")) << t.messages.last().toStdString();
    EXPECT_TRUE(t.form->Options().Settings().Deck.isEmpty());
    EXPECT_FALSE(ShowsDeck(card));

    PickDeck(t, "Deck3");  // "Test Whole", after the missing and the broken ones
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsDeck(card); }, 10000));
    EXPECT_EQ(t.form->Options().Settings().Deck, kWhole);
}

TEST(DeckWindowTest, AStoredDeckGoneAtStartIsToldAndStaysStored) {
    const QString gone = kDecks + "/carddecks/svg-unmounted";
    WindowFixture t(Ini(gone, false), ModuleInBuild());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.form->Label2->text().contains(gone); }, 10000));
    EXPECT_TRUE(t.messages.isEmpty());
    TMCard* card = t.Card(30);
    EXPECT_FALSE(card->FacePicture().isNull());
    EXPECT_FALSE(ShowsDeck(card));
    t.form->Options().Write();
    QFile ini(t.IniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains(("Deck=" + gone + "\n").toUtf8()));
}
