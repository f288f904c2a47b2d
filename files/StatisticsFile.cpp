#include "StatisticsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <algorithm>

#include "WholeFile.h"

namespace tarlen {
namespace {

constexpr char kHeader[] = "Tarlen statistics 1";
// The game writes about eighty bytes; more is no file of ours.
constexpr qint64 kMaxFileBytes = 4096;
// Counts beyond this were not played by one person.
constexpr uint64_t kMaxCount = 999'999'999;

std::optional<uint32_t> ParseCount(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return static_cast<uint32_t>(text.toULong());
}

}  // namespace

void TStatistics::GameStarted() {
    if (Played < kMaxCount) ++Played;
}

void TStatistics::GameWon() {
    if (Won < Played) ++Won;
    if (Streak < Won) ++Streak;
    BestStreak = std::max(BestStreak, Streak);
}

void TStatistics::GameLost() { Streak = 0; }

int TStatistics::WinPercent() const {
    return Played == 0 ? 0
                       : static_cast<int>((uint64_t{Won} * 200 + Played) / (2 * uint64_t{Played}));
}

QByteArray EncodeStatistics(const TStatistics& s) {
    return QByteArray(kHeader) + "\nPlayed=" + QByteArray::number(s.Played) +
           "\nWon=" + QByteArray::number(s.Won) + "\nStreak=" + QByteArray::number(s.Streak) +
           "\nBestStreak=" + QByteArray::number(s.BestStreak) + "\n";
}

std::optional<TStatistics> DecodeStatistics(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.front().trimmed() != kHeader) return std::nullopt;
    struct Field {
        const char* key;
        uint32_t TStatistics::*value;
        bool seen;
    };
    Field fields[] = {{"Played", &TStatistics::Played, false},
                      {"Won", &TStatistics::Won, false},
                      {"Streak", &TStatistics::Streak, false},
                      {"BestStreak", &TStatistics::BestStreak, false}};
    TStatistics s;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) return std::nullopt;
        const QByteArray key = line.left(eq);
        for (Field& f : fields) {
            if (key != f.key) continue;
            const auto count = ParseCount(line.mid(eq + 1));
            if (!count || f.seen) return std::nullopt;
            s.*f.value = *count;
            f.seen = true;
        }
    }
    for (const Field& f : fields)
        if (!f.seen) return std::nullopt;
    if (s.Won > s.Played || s.Streak > s.BestStreak || s.BestStreak > s.Won) return std::nullopt;
    return s;
}

QString DefaultStatisticsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(kStatisticsFileName);
}

StatisticsLoad LoadStatistics(const QString& path) {
    StatisticsLoad load;
    const FileRead file = ReadWholeFile(path, kMaxFileBytes);
    if (file.Status == FileRead::Missing) return load;
    const auto decoded =
        file.Status == FileRead::Read ? DecodeStatistics(file.Bytes) : std::nullopt;
    if (decoded)
        load.Statistics = *decoded;
    else
        load.Damaged = true;
    if (file.Status == FileRead::Unreadable) load.Error = file.Error;
    return load;
}

QString SaveStatistics(const QString& path, const TStatistics& statistics, bool keepAside,
                       QString* keptAs) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (keepAside && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        QString error;
        const QString aside = KeepAside(path, &error);
        if (aside.isEmpty()) return error;
        if (keptAs) *keptAs = aside;
    }
    return WriteWholeFile(path, EncodeStatistics(statistics));
}

}  // namespace tarlen
