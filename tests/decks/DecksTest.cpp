// The desktop's card decks: finding and naming them, drawing a chosen one on
// the worker at the card's size, refusing a damaged one, and the window
// showing a stored deck or falling back from a vanished one. The decks are
// the small ones the art generator writes (TestDecks.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "DeckCatalogue.h"
#include "DeckFaces.h"
#include "TestDecks.h"

namespace {

const QString kDecks = TARLEN_TEST_DECKS;
const QString kWhole = kDecks + "/carddecks/svg-whole";
const QString kTheme = kDecks + "/aisleriot/cards/test_theme.svg";

QStringList Names(const QList<DeckEntry>& decks) {
    QStringList names;
    for (const DeckEntry& deck : decks) names << deck.Name;
    return names;
}

// The mark in the middle and the face's own white near a corner: the card
// asked for, filling the picture.
void ExpectCard(const QImage& picture, int which, QSize pixels) {
    ASSERT_EQ(picture.size(), pixels) << which;
    EXPECT_EQ(picture.pixelColor(pixels.width() / 2, pixels.height() / 2), TestDeckMark(which))
        << which;
    const QColor corner = picture.pixelColor(pixels.width() / 8, pixels.height() / 8);
    EXPECT_EQ(corner, which == DeckFaces::kBack ? QColor("#4060c0") : QColor(Qt::white)) << which;
}

struct OpenFaces {
    DeckFaces faces{{TARLEN_BUILD_DIR}};
    QSignalSpy opened{&faces, &DeckFaces::Opened};
    QSignalSpy refused{&faces, &DeckFaces::Refused};
    QSignalSpy drawn{&faces, &DeckFaces::Drawn};
    // Opens `path` and waits for the worker's answer.
    void Open(const QString& path, QSize pixels = {59, 80}, qreal ratio = 1) {
        const qsizetype before = opened.size() + refused.size();
        faces.Open(path, pixels, ratio);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return opened.size() + refused.size() > before; }, 10000));
    }
    QString Refusal() const { return refused.isEmpty() ? QString() : refused.last()[0].toString(); }
};

}  // namespace

TEST(DeckCatalogueTest, ListsOurOwnFirstThenTheDesktopsDecksByTheirNames) {
    // A nearer folder's deck of the same folder name hides the farther one.
    QTemporaryDir nearer;
    QDir().mkpath(nearer.filePath("carddecks/svg-whole"));
    QFile index(nearer.filePath("carddecks/svg-whole/index.desktop"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[KDE Backdeck]\nName=Nearer Whole\nSVG=whole.svg\n");
    index.close();
    QDir().mkpath(nearer.filePath("carddecks/svg-noindex"));  // no index: no deck

    struct Case {
        QStringList languages;
        QStringList names;
    };
    const Case cases[] = {
        {{"ru-RU", "ru"},
         {OwnDeckName(), "Nearer Whole", "Проверочная без дамы", "Проверочная не SVG",
          "Test theme"}},
        {{"de-DE"},
         {OwnDeckName(), "Deutsch Test Missing", "Deutsch Test Not SVG", "Nearer Whole",
          "Test theme"}},
        {{"fr"}, {OwnDeckName(), "Nearer Whole", "Test Missing", "Test Not SVG", "Test theme"}},
    };
    for (const Case& c : cases) {
        const QList<DeckEntry> decks = ListDecks({nearer.path(), kDecks}, c.languages);
        EXPECT_EQ(Names(decks), c.names) << c.languages.join(',').toStdString();
        EXPECT_TRUE(decks.front().Path.isEmpty());
    }
    const QList<DeckEntry> alone = ListDecks({kDecks}, {"ru"});
    ASSERT_EQ(alone.size(), 5);
    EXPECT_EQ(alone[3].Name, "Проверочная целая");
    EXPECT_EQ(alone[3].Path, kWhole);
    EXPECT_EQ(alone[4].Path, kTheme);
}

TEST(DeckFacesTest, DrawsEveryCardAtTheSizeAskedOnTheWorker) {
    OpenFaces open;
    open.Open(kWhole);
    ASSERT_EQ(open.opened.size(), 1) << open.Refusal().toStdString();
    for (int which : {DeckFaces::kBack, 1, 2, 12, 45, 52})
        ExpectCard(open.faces.Picture(which, {59, 80}, 1), which, {59, 80});

    // Another zoom on a denser screen: the nearest size stands in at once,
    // then the worker's drawing at exactly that size.
    const QSize large(236, 320);
    const QImage meanwhile = open.faces.Picture(45, large, 2);
    EXPECT_EQ(meanwhile.size(), large);
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.drawn.size() == 1; }, 10000));
    for (int which : {DeckFaces::kBack, 1, 45, 52}) {
        const QImage picture = open.faces.Picture(which, large, 2);
        ExpectCard(picture, which, large);
        EXPECT_EQ(picture.devicePixelRatio(), 2);
    }

    // GNOME's naming ("heart_queen") as well.
    open.Open(kTheme, {118, 160});
    ASSERT_EQ(open.opened.size(), 2) << open.Refusal().toStdString();
    for (int which : {DeckFaces::kBack, 1, 51})
        ExpectCard(open.faces.Picture(which, {118, 160}, 1), which, {118, 160});
}

TEST(DeckFacesTest, RefusesADamagedDeckWithItsReasonAndKeepsTheDeckBefore) {
    QTemporaryDir dir;
    // A deck file far beyond the limit costs nothing: it is never read.
    const QString huge = dir.filePath("huge.svg");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(DeckFaces::kMaxDeckBytes + 1));
    file.close();
    struct Case {
        QString path;
        QString words;
    };
    const Case cases[] = {
        {kDecks + "/carddecks/svg-missing", "«queen_heart»"},
        {kDecks + "/carddecks/svg-notsvg", "не SVG"},
        {huge, "больше 50 МБ"},
        {dir.filePath("gone"), "нет"},
        {dir.path(), "index.desktop"},
    };
    OpenFaces open;
    open.Open(kWhole);
    ASSERT_TRUE(open.faces.IsOpen());
    for (const Case& c : cases) {
        open.Open(c.path);
        EXPECT_TRUE(open.Refusal().contains(c.words)) << open.Refusal().toStdString();
        EXPECT_EQ(open.faces.Path(), kWhole);
        ExpectCard(open.faces.Picture(7, {59, 80}, 1), 7, {59, 80});
    }
    EXPECT_EQ(open.refused.size(), qsizetype(std::size(cases)));
}
