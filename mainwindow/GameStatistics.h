#pragma once
// The games played and won, as the window counts them: read at the first
// showing, a dealt game counted as played at its first move, as won at its
// win and as lost when it is left unfinished. Each count is added to what
// the file holds at that moment, under its lock, so two copies of the game
// playing at once both count; one that could not be written is added again
// with the next.

#include <QString>
#include <functional>
#include <vector>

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
    // The counts as the file holds them now, another copy's games included,
    // with those not yet written.
    tarlen::TSuitsStatistics Counts() const;

    // A new deal of `suits` suits is on the table: the game left counts as
    // lost. A loaded game does not count, as it was counted when it was dealt.
    void Dealt(bool counts, int suits);
    void Moved();
    void Won();
    // The game on the table is left unfinished (the window closes).
    void Leave();
    // The game on the table is no longer the player's (the solver played or
    // looked at it): played, it counts as lost now, and it never counts as won.
    void Disown();
    // How the game on the table counts, to keep it for the next start, and
    // a game kept so put back.
    tarlen::KeptCount Count() const;
    void Resume(tarlen::KeptCount count, int suits);

private:
    using Change = std::function<void(tarlen::TSuitsStatistics&)>;
    // Adds `change` to the file, with any that could not be written before.
    void Count(Change change);
    void Tell(const tarlen::StatisticsSave& save);

    std::function<void(const QString&)> tell_;
    QString path_;
    std::vector<Change> unwritten_;
    int suits_ = 4;  // of the game on the table
    bool countsGame_ = false;
    bool counted_ = false;  // the game on the table has counted as played
};
