#include "ChampionsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace tarlen {
namespace {

// What the original platform said when a file ended inside a record.
constexpr char kReadBeyondEnd[] = "Read beyond end of file";

// Longer files were not written by the game; the reader never takes more.
constexpr qint64 kMostBytesRead = kChampionRecordSize * kChampionRows;

// A folder that cannot be made shows up as the open's own error.
void MakeFolderFor(const QString& path) { QDir().mkpath(QFileInfo(path).absolutePath()); }

}  // namespace

QString DefaultChampionsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

ChampionsLoad LoadChampions(const QString& path) {
    ChampionsLoad load;
    QFile file(path);
    if (!file.exists()) {
        // A first run: leave an empty table behind, as the game always has.
        MakeFolderFor(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) load.Error = file.errorString();
        return load;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        load.Error = file.errorString();
        return load;
    }
    const qint64 size = file.size();
    const QByteArray bytes = file.read(std::min(size, kMostBytesRead));
    if (bytes.size() != std::min(size, kMostBytesRead)) {
        load.Error = file.errorString();
        return load;
    }
    ChampionsRead read = DecodeChampions(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size()));
    load.Champions = std::move(read.Champions);
    if (size % static_cast<qint64>(kChampionRecordSize) != 0) load.Error = kReadBeyondEnd;
    return load;
}

QString SaveChampions(const QString& path, const std::vector<TChampion>& champions) {
    const std::vector<uint8_t> bytes = EncodeChampions(champions);
    QSaveFile file(path);
    MakeFolderFor(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace tarlen
