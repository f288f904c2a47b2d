#pragma once
// Where the game finds the files it ships (picture libraries, help page). It
// only ever reads them; the player's own files live elsewhere.

#include <QString>
#include <QStringList>

// The folders to search, in order: the program's own folder (a build, or a
// copy of the game in one folder), then the installed data folder, found
// relative to the program so that an install into any prefix works.
QStringList DataFolders();

// The path of `bareName` in the first of those folders that holds it; in the
// program's own folder when none does.
QString FindDataFile(const QString& bareName);

// The help page in the language shown: each translation names its own page;
// English, else Russian, where that page is missing.
QString HelpPage();
