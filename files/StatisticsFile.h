#pragma once
// The player's statistics in a small text file of their own in the user's
// data folder: games played and won, and the current and best winning streak,
// apart for each number of suits.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarlen {

inline constexpr char kStatisticsFileName[] = "tarlen.stat";

struct TStatistics {
    uint32_t Played = 0;
    uint32_t Won = 0;
    uint32_t Streak = 0;      // games won in a row, up to the last one
    uint32_t BestStreak = 0;  // the longest such run ever
    bool operator==(const TStatistics&) const = default;

    // A dealt game got its first move: it counts, and breaks the streak until won.
    void GameStarted();
    void GameWon();
    // A started game left unwon (a new deal, a loaded game, closing).
    void GameLost();
    // Won as a share of played, in whole per cent.
    int WinPercent() const;
    // The counts could have come from play: no more won than played, no
    // streak above the best, no best above the games won.
    bool Consistent() const;
};

// The counts of games of one, two and four suits, kept apart: a one-suit
// win says little of a four-suit streak.
struct TSuitsStatistics {
    TStatistics One;
    TStatistics Two;
    TStatistics Four;
    // Those of games of `suits` suits; any other number counts as four.
    TStatistics& For(int suits);
    const TStatistics& For(int suits) const;
    bool operator==(const TSuitsStatistics&) const = default;
};

// The file's text, and reading it back: nothing when it is not a file this
// game wrote (or a later one, whose extra lines are passed over). The
// four-suit counts are written as they always were; those of one and two
// suits follow, with the number after each key, once a game of them counted.
QByteArray EncodeStatistics(const TSuitsStatistics& statistics);
std::optional<TSuitsStatistics> DecodeStatistics(const QByteArray& bytes);

struct StatisticsLoad {
    TSuitsStatistics Statistics;
    bool Damaged = false;  // refused: kept aside before the next write
    QString Error;         // the platform's text when it could not be read
};

// The file in the user's data folder.
QString DefaultStatisticsPath();
// A missing file reads as no games yet.
StatisticsLoad LoadStatistics(const QString& path);

struct StatisticsSave {
    TSuitsStatistics Statistics;  // as the file now holds them
    QString Error;                // empty when nothing went wrong
    QString KeptAside;            // where a damaged file went first
    QString LockNotice;           // something at the lock's name that was no lock
};

// Changes the counts on disk as the champions are changed: under a lock
// beside the file, reads them again, applies `change` and writes them whole,
// so the games another copy of the game counted meanwhile stay counted. A
// damaged file is kept aside first, never written over; with no `change`,
// that is all that is done.
StatisticsSave UpdateStatistics(const QString& path,
                                const std::function<void(TSuitsStatistics&)>& change);

}  // namespace tarlen
