#pragma once
// tarlen.re on disk: where it lives, reading it, and changing it so that two
// copies of the game never lose each other's results.

#include <QString>
#include <functional>
#include <vector>

#include "ChampionsFile.h"

namespace tarlen {

inline constexpr char kChampionsFileName[] = "tarlen.re";
// Each number of suits keeps its own table, for a one-suit score says little
// next to a four-suit one: tarlen.re (four suits, as ever), tarlen1.re and
// tarlen2.re.
QString ChampionsFileName(int suits);

// The user's data folder, where the champions file lives by default.
QString DefaultChampionsFolder();

struct ChampionsLoad {
    std::vector<TChampion> Champions;
    // The platform's text for what went wrong, empty when all went well.
    QString Error;
    // The file is not a whole table the game wrote (no regular file, a length
    // that is not a whole number of records, more than twelve of them, rows no
    // game could have written): it is kept aside before the table is next
    // written, and only its sound rows are in Champions.
    bool Damaged = false;
    // Something at the lock's name that was no lock, told the player.
    QString LockNotice;
};

// Reads the file at `path`. A missing file is created empty (with its
// folder), written as UpdateChampions writes; a damaged one gives what could
// be read and an error text.
ChampionsLoad LoadChampions(const QString& path);

struct ChampionsSave {
    std::vector<TChampion> Champions;  // the table as now written
    QString Error;                     // empty when the file was written
    QString KeptAside;                 // where a damaged file went first
    QString LockNotice;                // as ChampionsLoad's
};

// Changes the table on disk: under a lock beside the file, reads it again,
// applies `change` and writes it whole, so a result another copy of the game
// wrote in the meantime stays. A damaged file is kept aside, never written over.
ChampionsSave UpdateChampions(const QString& path,
                              const std::function<void(std::vector<TChampion>&)>& change);

}  // namespace tarlen
