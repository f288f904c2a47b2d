/*
 * Builds the list of decks a player can pick, and later turns the path kept for one back into an
 * SVG file. ListDecks walks the data folders twice, first for deck folders with an index, then for
 * theme files, and sorts each group apart behind the game's own deck. DeckSvgFile reads a folder's
 * index again, because a list entry holds the folder and not the SVG's name. Nothing is cached
 * between calls.
 */
#include "DeckCatalogue.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "WholeFile.h"

namespace {

// An index is a few kilobytes of names; one beyond this is no index.
constexpr qint64 kMaxIndexBytes = 256 * 1024;
const QString kIndexName = QStringLiteral("index.desktop");

struct DeckIndex {
    QString Name;
    QString Svg;
};

// Name, Name[LANG] and SVG of the index's deck section; the keys of other
// sections are not the deck's.
DeckIndex ReadIndex(const QString& folder, const QStringList& languages) {
    // Any status but Read gives an empty DeckIndex, and both callers take an empty Svg to mean
    // there is no usable deck.
    const tarlen::FileRead file = tarlen::ReadWholeFile(folder + "/" + kIndexName, kMaxIndexBytes);
    if (file.Status != tarlen::FileRead::Read) return {};
    DeckIndex index;
    QString localName;
    // Starts one past the last rank, so that any listed language can win; with no languages
    // nothing matches and the plain Name stays.
    int localRank = int(languages.size());
    bool inDeck = false;
    for (const QString& raw : QString::fromUtf8(file.Bytes).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith('[')) {
            inDeck = line == "[KDE Backdeck]";
            continue;
        }
        // Drops lines without '=' or with nothing before it; a further '=' stays in the value.
        const qsizetype equals = line.indexOf('=');
        if (!inDeck || equals <= 0) continue;
        const QString key = line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
        if (key == "SVG") index.Svg = value;
        if (key == "Name") index.Name = value;
        if (!key.startsWith("Name[") || !key.endsWith(']')) continue;
        // "Name[ru]" has 8 characters, so 2 are taken from position 5: "ru".
        const QString tag = key.mid(5, key.size() - 6);
        // Only ranks better than the one held are tried. With languages "ru-RU" and "en",
        // "Name[en]" gives rank 1, and a later "Name[ru]" replaces it at rank 0, matching the part
        // of "ru_RU" before the underscore.
        for (int rank = 0; rank < localRank; ++rank) {
            QString wanted = languages[rank];
            wanted.replace('-', '_');
            if (tag == wanted || tag == wanted.section('_', 0, 0)) {
                localName = value;
                localRank = rank;
                break;
            }
        }
    }
    if (!localName.isEmpty()) index.Name = localName;
    return index;
}

// "anglo_modern_4_color" -> "Anglo modern 4 color": a theme names itself by
// its file's name alone.
QString ThemeName(const QString& file) {
    QString name = QFileInfo(file).completeBaseName();
    if (name.endsWith(".svg")) name.chop(4);
    name.replace('_', ' ').replace('-', ' ');
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

// Leaves the entries before `from` alone; the stable sort keeps equal names in the order the
// folders gave them.
void SortByName(QList<DeckEntry>& decks, qsizetype from) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(decks.begin() + from, decks.end(),
                     [&](const DeckEntry& a, const DeckEntry& b) {
                         return collator.compare(a.Name, b.Name) < 0;
                     });
}

}  // namespace

QString OwnDeckName() { return QCoreApplication::translate("Decks", "Колода игры"); }

QStringList DeckFolders() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

QList<DeckEntry> ListDecks(const QStringList& folders, const QStringList& languages) {
    QList<DeckEntry> decks{{OwnDeckName(), QString()}};
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir carddecks(folder + "/carddecks");
        for (const QString& deck : carddecks.entryList({"svg-*"}, QDir::Dirs, QDir::Name)) {
            const QString path = carddecks.filePath(deck);
            const DeckIndex index = ReadIndex(path, languages);
            // A deck counts as seen only once its index names an SVG, so a broken copy in a nearer
            // folder does not hide a good one further off.
            if (index.Svg.isEmpty() || seen.contains(deck)) continue;
            seen.insert(deck);
            // Without a name in the index, "svg-foo" is listed as "foo".
            decks.append({index.Name.isEmpty() ? deck.mid(4) : index.Name, path});
        }
    }
    // Starts at 1 to keep the game's own deck at the top.
    SortByName(decks, 1);
    const qsizetype themes = decks.size();
    for (const QString& folder : folders) {
        const QDir cards(folder + "/aisleriot/cards");
        for (const QString& file : cards.entryList({"*.svg", "*.svgz"}, QDir::Files, QDir::Name)) {
            // The prefix keeps theme files apart from deck folders in the shared set.
            if (seen.contains("aisleriot/" + file)) continue;
            seen.insert("aisleriot/" + file);
            decks.append({ThemeName(file), cards.filePath(file), true});
        }
    }
    SortByName(decks, themes);
    return decks;
}

// `error` must not be null: failures write through it unchecked, and success leaves it untouched.
QString DeckSvgFile(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.isDir()) {
        if (!info.exists())
            *error = QCoreApplication::translate("Decks", "Колоды %1 нет.").arg(path);
        return info.exists() ? path : QString();
    }
    const DeckIndex index = ReadIndex(path, {});
    // The index names a file beside it, never one elsewhere.
    if (index.Svg.isEmpty() || index.Svg.contains('/')) {
        *error = QCoreApplication::translate("Decks",
                                             "В колоде %1 нет описания index.desktop с "
                                             "файлом SVG.")
                     .arg(path);
        return {};
    }
    return QDir(path).filePath(index.Svg);
}
