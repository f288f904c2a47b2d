#pragma once
// The card decks a player may choose: our own first, then every deck the
// desktop has in the freedesktop layout (carddecks/svg-*/index.desktop) and
// GNOME's card themes (aisleriot/cards/*.svg, *.svgz), in every XDG data
// folder. Listing reads a few small text files and parses no SVG.

#include <QList>
#include <QString>
#include <QStringList>

struct DeckEntry {
    QString Name;        // as the deck names itself, in the player's language where it can
    QString Path;        // what the settings keep: a deck's folder or a theme's file; empty our own
    bool Theme = false;  // one of GNOME's themes, listed after the freedesktop decks
};

// The data folders to look in, nearest first ($XDG_DATA_HOME, then
// $XDG_DATA_DIRS).
QStringList DeckFolders();

// Our own deck, then the desktop's decks in `folders`, each named in the
// first of `languages` ("ru-RU", "ru", ...) that its index gives a name in.
// A deck found in a nearer folder hides one of the same folder name further
// off.
QList<DeckEntry> ListDecks(const QStringList& folders, const QStringList& languages);

// The SVG file of the deck kept as `path`: the file its index names for a
// folder, the path itself for a theme's file. Empty, with `*error` set to
// what to tell the player, when the index is missing or names none.
QString DeckSvgFile(const QString& path, QString* error);

// The name of our own deck, as the lists show it.
QString OwnDeckName();
