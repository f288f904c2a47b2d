/*
 * Builds small SVG decks as text and saves them in the folders of two deck layouts. One picture
 * number, 0 for the back and 1 to 52 for the faces, fixes a card's id, its cell in the drawing and
 * its mark colour. The decks differ only in naming, in a card left out, or in a file that holds
 * plain text.
 */
#include "TestDecks.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

namespace {

// Ordered by card value, so the ace, "1", comes last.
const char* const kRanks[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                              "9", "10", "jack", "queen", "king", "1"};
const char* const kSuits[] = {"spade", "club", "diamond", "heart"};
// A card's size in the SVG's own units; laid out 13 to a row.
constexpr int kWidth = 100, kHeight = 136;

QString Id(int picture, bool gnomeNaming) {
    // The back must leave first: 0 would give a suit index of -1. Picture 44 gives rank 43 / 4 =
    // 10 and suit 43 % 4 = 3, "queen_heart" or "heart_queen".
    if (picture == 0) return "back";
    const QString rank = kRanks[(picture - 1) / 4], suit = kSuits[(picture - 1) % 4];
    return gnomeNaming ? suit + "_" + rank : rank + "_" + suit;
}

// `missing` has to be spelled in the naming chosen by `gnomeNaming`, or nothing is left out.
QByteArray Svg(bool gnomeNaming, const QString& missing) {
    QString svg = QString(
                      "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"%1\" height=\"%2\">\n")
                      .arg(13 * kWidth)
                      .arg(5 * kHeight);
    for (int picture = 0; picture <= 52; ++picture) {
        const QString id = Id(picture, gnomeNaming);
        // The skipped card's cell stays empty; the others keep their places.
        if (id == missing) continue;
        // The back takes cell 0, so picture 52 falls alone into a fifth row.
        const int x = (picture % 13) * kWidth, y = (picture / 13) * kHeight;
        svg += QString(
                   "<g id=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" "
                   "fill=\"%6\"/><rect x=\"%7\" y=\"%8\" width=\"%9\" height=\"%9\" "
                   "fill=\"%10\"/></g>\n")
                   .arg(id)
                   .arg(x)
                   .arg(y)
                   .arg(kWidth)
                   .arg(kHeight)
                   .arg(picture == 0 ? "#4060c0" : "#ffffff")
                   .arg(x + kWidth / 2 - 20)
                   .arg(y + kHeight / 2 - 20)
                   .arg(40)
                   .arg(TestDeckMark(picture).name());
    }
    return (svg + "</svg>\n").toUtf8();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // QSaveFile puts the file in place only on commit, so a failed write leaves no half-written
    // deck.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray Index(const QString& name, const QString& russian, const QString& svg) {
    return QString(
               "[KDE Backdeck]\nName=%1\nName[ru]=%2\nName[de]=Deutsch %1\nSVG=%3\n"
               "Back=%1\n")
        .arg(name, russian, svg)
        .toUtf8();
}

}  // namespace

bool WriteTestDecks(const QString& folder) {
    const QDir root(folder);
    // The chain stops at the first failure; files already written stay.
    return Write(root.filePath("carddecks/svg-whole/index.desktop"),
                 Index("Test Whole", "Проверочная целая", "whole.svg")) &&
           Write(root.filePath("carddecks/svg-whole/whole.svg"), Svg(false, {})) &&
           Write(root.filePath("carddecks/svg-missing/index.desktop"),
                 Index("Test Missing", "Проверочная без дамы", "missing.svg")) &&
           Write(root.filePath("carddecks/svg-missing/missing.svg"), Svg(false, "queen_heart")) &&
           Write(root.filePath("carddecks/svg-notsvg/index.desktop"),
                 Index("Test Not SVG", "Проверочная не SVG", "notsvg.svg")) &&
           Write(root.filePath("carddecks/svg-notsvg/notsvg.svg"),
                 "This is a letter, not a picture.\n") &&
           Write(root.filePath("aisleriot/cards/test_theme.svg"), Svg(true, {}));
}
