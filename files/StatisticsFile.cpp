#include "StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <iterator>

#include "FileLock.h"
#include "PlayerFolders.h"
#include "WholeFile.h"

namespace tarlen {
namespace {

constexpr char kHeader[] = "Tarlen statistics 1";
// The game writes at most some 250 bytes; more is no file of ours.
constexpr qint64 kMaxFileBytes = 4096;
// Another copy holds the lock only to read and write a few hundred bytes.
constexpr int kLockWaitMs = 5000;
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

bool TStatistics::Consistent() const {
    return Won <= Played && Streak <= BestStreak && BestStreak <= Won;
}

TStatistics& TSuitsStatistics::For(int suits) { return suits == 1 ? One : suits == 2 ? Two : Four; }

const TStatistics& TSuitsStatistics::For(int suits) const {
    return suits == 1 ? One : suits == 2 ? Two : Four;
}

namespace {

// The keys of one set of counts; the four-suit ones have no number after them.
struct Field {
    const char* key;
    uint32_t TStatistics::*value;
};
constexpr Field kFields[] = {{"Played", &TStatistics::Played},
                             {"Won", &TStatistics::Won},
                             {"Streak", &TStatistics::Streak},
                             {"BestStreak", &TStatistics::BestStreak}};
constexpr int kSuitsInFile[] = {4, 1, 2};

QByteArray SuffixOf(int suits) { return suits == 4 ? QByteArray() : QByteArray::number(suits); }

}  // namespace

QByteArray EncodeStatistics(const TSuitsStatistics& all) {
    QByteArray text = QByteArray(kHeader) + "\n";
    for (int suits : kSuitsInFile) {
        const TStatistics& s = all.For(suits);
        // A four-suit player's file stays as it always was.
        if (suits != 4 && s == TStatistics{}) continue;
        for (const Field& f : kFields)
            text += f.key + SuffixOf(suits) + "=" + QByteArray::number(s.*f.value) + "\n";
    }
    return text;
}

std::optional<TSuitsStatistics> DecodeStatistics(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.front().trimmed() != kHeader) return std::nullopt;
    TSuitsStatistics all;
    // How many of each set's keys were seen, by suits.
    int seen[5] = {};
    bool seenKey[5][std::size(kFields)] = {};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) return std::nullopt;
        const QByteArray key = line.left(eq);
        for (int suits : kSuitsInFile) {
            for (std::size_t k = 0; k < std::size(kFields); ++k) {
                if (key != kFields[k].key + SuffixOf(suits)) continue;
                const auto count = ParseCount(line.mid(eq + 1));
                if (!count || seenKey[suits][k]) return std::nullopt;
                all.For(suits).*kFields[k].value = *count;
                seenKey[suits][k] = true;
                ++seen[suits];
            }
        }
    }
    for (int suits : kSuitsInFile) {
        // The four-suit counts are always there; the others all or none.
        const bool whole = seen[suits] == static_cast<int>(std::size(kFields));
        if (!whole && (suits == 4 || seen[suits] != 0)) return std::nullopt;
        if (!all.For(suits).Consistent()) return std::nullopt;
    }
    return all;
}

QString DefaultStatisticsPath() { return QDir(PlayerDataFolder()).filePath(kStatisticsFileName); }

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

StatisticsSave UpdateStatistics(const QString& path,
                                const std::function<void(TSuitsStatistics&)>& change) {
    StatisticsSave save;
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileLock lock(path + ".lock");
    const bool locked = lock.Lock(kLockWaitMs);
    save.LockNotice = lock.Notice();
    const StatisticsLoad now = LoadStatistics(path);
    save.Statistics = now.Statistics;
    if (!locked) {
        save.Error =
            lock.HeldElsewhere()
                ? QCoreApplication::translate("Files", "Статистику сейчас пишет другая копия игры.")
                : lock.Error();
        return save;
    }
    if (now.Damaged) {
        save.KeptAside = KeepAside(path, &save.Error);
        if (save.KeptAside.isEmpty()) return save;
    }
    if (!change) return save;
    TSuitsStatistics counts = now.Statistics;
    change(counts);
    save.Error = WriteWholeFile(path, EncodeStatistics(counts));
    if (save.Error.isEmpty()) save.Statistics = counts;
    return save;
}

}  // namespace tarlen
