#pragma once
// The games played and won, as the window counts them: read at the first
// showing, a dealt game counted as played at its first move, as won at its
// win and as lost when it is left unfinished, and written after each change.

#include <QString>
#include <functional>

#include "KeptGame.h"
#include "StatisticsFile.h"

class TGameStatistics {
public:
    // `tell` shows the player a message (a damaged file kept aside, a write
    // that failed).
    explicit TGameStatistics(std::function<void(const QString&)> tell);

    // Where the file lives; tests point it at a temporary folder.
    void SetPath(const QString& path) { path_ = path; }
    const QString& Path() const { return path_; }
    // Reads the file; a damaged one is kept aside with a message.
    void Load();
    const tarlen::TSuitsStatistics& Counts() const { return counts_; }

    // A new deal of `suits` suits is on the table: the game left counts as
    // lost. A loaded game does not count, as it was counted when it was dealt.
    void Dealt(bool counts, int suits);
    void Moved();
    void Won();
    // The game on the table is left unfinished (the window closes).
    void Leave();
    // How the game on the table counts, to keep it for the next start, and
    // a game kept so put back.
    tarlen::KeptCount Count() const;
    void Resume(tarlen::KeptCount count, int suits);

private:
    void Save();

    std::function<void(const QString&)> tell_;
    QString path_;
    tarlen::TSuitsStatistics counts_;
    int suits_ = 4;         // of the game on the table
    bool damaged_ = false;  // kept aside before the next write
    bool countsGame_ = false;
    bool counted_ = false;  // the game on the table has counted as played
};
