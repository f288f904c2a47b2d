#pragma once
// tarlen.re on disk: where it lives, reading it and writing it whole.

#include <QString>
#include <vector>

#include "ChampionsFile.h"

namespace tarlen {

inline constexpr char kChampionsFileName[] = "tarlen.re";

// The user's data folder, where the champions file lives by default.
QString DefaultChampionsFolder();

struct ChampionsLoad {
    std::vector<TChampion> Champions;
    // The platform's text for what went wrong, empty when all went well.
    QString Error;
};

// Reads the file at `path`. A missing file is created empty (with its
// folder); a damaged one gives what could be read and an error text.
ChampionsLoad LoadChampions(const QString& path);

// Writes the file at `path` whole or not at all; returns the error text, or an
// empty string when the file was written.
QString SaveChampions(const QString& path, const std::vector<TChampion>& champions);

}  // namespace tarlen
