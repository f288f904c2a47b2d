#include "StatisticsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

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
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return load;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        load.Damaged = true;
        load.Error = info.isFile() ? file.errorString() : QString();
        return load;
    }
    const auto decoded = DecodeStatistics(file.read(kMaxFileBytes + 1));
    if (decoded)
        load.Statistics = *decoded;
    else
        load.Damaged = true;
    return load;
}

QString SaveStatistics(const QString& path, const TStatistics& statistics, bool keepAside,
                       QString* keptAs) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (keepAside && QFileInfo::exists(path)) {
        QString aside = path + ".damaged";
        for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = path + ".damaged." + QString::number(n);
        QFile damaged(path);
        if (!damaged.rename(aside)) return damaged.errorString();
        if (keptAs) *keptAs = aside;
    }
    const QByteArray bytes = EncodeStatistics(statistics);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace tarlen
