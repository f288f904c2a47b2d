#include "ChampionsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "FileLock.h"
#include "PlayerFolders.h"
#include "WholeFile.h"

namespace tarlen {
namespace {

// The game writes at most twelve records; far beyond that is not a table.
constexpr qint64 kMostBytesRead = 64 * 1024;
// Another copy holds the lock only to read and write a few hundred bytes.
constexpr int kLockWaitMs = 5000;

ChampionsLoad Decode(const FileRead& file) {
    ChampionsLoad load;
    if (file.Status == FileRead::Missing) return load;
    if (file.Status != FileRead::Read) {
        load.Error = file.Error;
        load.Damaged = true;
        return load;
    }
    ChampionsRead read = DecodeChampions(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                                         static_cast<std::size_t>(file.Bytes.size()));
    load.Champions = std::move(read.Champions);
    if (read.Truncated)
        load.Error = QCoreApplication::translate("Files", "Файл обрывается посреди записи.");
    else if (read.Unwritable > 0)
        load.Error = QCoreApplication::translate(
            "Files", "Файл испорчен: строки, которых игра не могла записать, не показаны.");
    load.Damaged =
        read.Truncated || read.Unwritable > 0 ||
        static_cast<std::size_t>(file.Bytes.size()) > kChampionRecordSize * kChampionRows;
    return load;
}

QString LockErrorText(const FileLock& lock) {
    if (lock.HeldElsewhere())
        return QCoreApplication::translate("Files",
                                           "Таблицу чемпионов сейчас пишет другая копия игры.");
    return lock.Error();
}

}  // namespace

QString ChampionsFileName(int suits) {
    if (suits == 1 || suits == 2) return QStringLiteral("tarlen%1.re").arg(suits);
    return QString::fromLatin1(kChampionsFileName);
}

QString DefaultChampionsFolder() { return PlayerDataFolder(); }

ChampionsLoad LoadChampions(const QString& path) {
    const FileRead file = ReadWholeFile(path, kMostBytesRead);
    if (file.Status == FileRead::Missing) {
        // A first run: leave an empty table behind, as the game always has,
        // written as every table is: under the lock and read again, so a
        // table another copy has just written stays.
        ChampionsSave created = UpdateChampions(path, [](std::vector<TChampion>&) {});
        ChampionsLoad load;
        load.Champions = std::move(created.Champions);
        load.Error = std::move(created.Error);
        load.LockNotice = std::move(created.LockNotice);
        return load;
    }
    return Decode(file);
}

ChampionsSave UpdateChampions(const QString& path,
                              const std::function<void(std::vector<TChampion>&)>& change) {
    ChampionsSave save;
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileLock lock(path + ".lock");
    const bool locked = lock.Lock(kLockWaitMs);
    save.LockNotice = lock.Notice();
    if (!locked) {
        save.Error = LockErrorText(lock);
        // Nothing was written: the table is what the file still holds.
        save.Champions = Decode(ReadWholeFile(path, kMostBytesRead)).Champions;
        return save;
    }
    ChampionsLoad now = Decode(ReadWholeFile(path, kMostBytesRead));
    if (now.Damaged) {
        save.KeptAside = KeepAside(path, &save.Error);
        if (save.KeptAside.isEmpty()) return save;
    }
    std::vector<TChampion> table = now.Champions;
    change(table);
    const std::vector<uint8_t> bytes = EncodeChampions(table);
    save.Error = WriteWholeFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<qsizetype>(bytes.size())));
    // What the file holds: the player sees no result that was not written.
    save.Champions = save.Error.isEmpty() ? std::move(table) : std::move(now.Champions);
    return save;
}

}  // namespace tarlen
