#pragma once
// Finding and loading the SVG module: beside the program (the build tree),
// then where it is installed relative to the program. Loaded once, the first
// time a deck is opened, and kept for the program's life.

#include <QString>
#include <QStringList>

#include "DeckDrawer.h"

// The folders looked in, in order, for a program in `programFolder`.
QStringList DeckModuleFolders(const QString& programFolder);
// Tests, whose programs lie elsewhere, name the folders themselves.
void SetDeckModuleFoldersForTesting(const QStringList& folders);

// The module's entry, or nullptr with `*error` set to what to tell the
// player. Safe to call from any thread; the first call that finds it wins.
OpenDeckFunction OpenDeckModule(const QStringList& folders, QString* error);
