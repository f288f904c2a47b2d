#pragma once
// The player's statistics in a small text file of their own in the user's
// data folder: games played and won, and the current and best winning streak.

#include <QByteArray>
#include <QString>
#include <cstdint>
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
};

// The file's text, and reading it back: nothing when it is not a file this
// game wrote (or a later one, whose extra lines are passed over).
QByteArray EncodeStatistics(const TStatistics& statistics);
std::optional<TStatistics> DecodeStatistics(const QByteArray& bytes);

struct StatisticsLoad {
    TStatistics Statistics;
    bool Damaged = false;  // refused: kept aside before the next write
    QString Error;         // the platform's text when it could not be read
};

// The file in the user's data folder.
QString DefaultStatisticsPath();
// A missing file reads as no games yet.
StatisticsLoad LoadStatistics(const QString& path);
// Writes the file whole or not at all; a damaged file at `path` is first moved
// aside to `keptAs` (set only then). Returns the error text, empty on success.
QString SaveStatistics(const QString& path, const TStatistics& statistics, bool keepAside,
                       QString* keptAs);

}  // namespace tarlen
