#include "KeptGameFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <span>
#include <vector>

#include "PlayerFolders.h"
#include "SavedGames.h"
#include "WholeFile.h"

namespace {

const QString kFileName = QStringLiteral("tarlen-kept.SOL");

QString KeptGameWords() {
    return QCoreApplication::translate("TKeptGameFile", "Файл начатой партии");
}

}  // namespace

TKeptGameFile::TKeptGameFile(std::function<void(const QString&)> tell)
    : tell_(std::move(tell)), path_(DefaultPath()) {}

TKeptGameFile::~TKeptGameFile() = default;

QString TKeptGameFile::DefaultPath() {
    return QDir(tarlen::PlayerDataFolder()).filePath(kFileName);
}

QString TKeptGameFile::SlotPath(int slot) const {
    if (slot <= 1) return path_;
    // tarlen-kept.SOL, tarlen-kept-2.SOL, ...
    const QFileInfo file(path_);
    const QString suffix = file.suffix();
    const QString stem = suffix.isEmpty() ? file.fileName() : file.completeBaseName();
    return file.dir().filePath(QStringLiteral("%1-%2").arg(stem).arg(slot) +
                               (suffix.isEmpty() ? QString() : "." + suffix));
}

QString TKeptGameFile::Path() const { return SlotPath(slot_); }

QStringList TKeptGameFile::AllPaths() const {
    QStringList paths;
    for (int slot = 1; slot <= kMostCopies; ++slot) paths << SlotPath(slot);
    return paths;
}

bool TKeptGameFile::Claim() {
    if (slot_ > 0) return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Every free file is held while they are looked at, so none changes hands.
    std::vector<std::pair<int, std::unique_ptr<tarlen::FileLock>>> free;
    for (int slot = 1; slot <= kMostCopies; ++slot) {
        auto lock = std::make_unique<tarlen::FileLock>(SlotPath(slot) + ".lock");
        const bool locked = lock->Lock(0);
        if (!lock->Notice().isEmpty()) tell_(lock->Notice());
        if (!locked && !lock->HeldElsewhere()) {
            // No lock can be made here (a folder the game may not write):
            // the first copy's file, as if alone; its writes will say why.
            slot_ = 1;
            return true;
        }
        if (!locked) continue;
        const bool holdsGame = QFileInfo::exists(SlotPath(slot));
        free.emplace_back(slot, std::move(lock));
        if (holdsGame) {
            slot_ = slot;
            claim_ = std::move(free.back().second);
            return true;
        }
    }
    if (free.empty()) {
        if (!noneLeftTold_)
            tell_(QCoreApplication::translate(
                      "TKeptGameFile",
                      "Игра уже открыта в %1 окнах: партия этого окна не будет сохранена "
                      "до следующего запуска.")
                      .arg(kMostCopies));
        noneLeftTold_ = true;
        return false;
    }
    slot_ = free.front().first;
    claim_ = std::move(free.front().second);
    return true;
}

void TKeptGameFile::Release() {
    claim_.reset();
    slot_ = 0;
}

void TKeptGameFile::Keep(const tarlen::KeptGame& kept) {
    if (!Claim()) return;
    const QString path = Path();
    // A game too long to be read back keeps the last one that fits.
    if (!tarlen::FitsKeptGame(kept)) {
        Failed(GameTooLongText(path));
        return;
    }
    const std::vector<uint8_t> bytes = tarlen::EncodeKeptGame(kept);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString error =
        tarlen::WriteWholeFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<qsizetype>(bytes.size())));
    if (error.isEmpty())
        failureTold_ = false;
    else
        Failed(tarlen::WriteFailedText(path, error));
}

void TKeptGameFile::Failed(const QString& message) {
    // After every move a full disk would say the same again and again.
    if (!failureTold_) tell_(message);
    failureTold_ = true;
}

void TKeptGameFile::Forget() {
    if (!Claim()) return;
    const QString path = Path();
    // Through a link the game it points to goes and the link stays, for the
    // next game to be written through; a link to anything else goes itself,
    // and what it points to stays.
    const QFileInfo file(path);
    if (file.isSymLink() && Read(path)) {
        QFile::remove(file.canonicalFilePath());
        return;
    }
    QFile::remove(path);
}

std::optional<tarlen::KeptGame> TKeptGameFile::Read(const QString& path) {
    const tarlen::FileRead file =
        tarlen::ReadWholeFile(path, static_cast<qint64>(tarlen::kLargestKeptGame));
    if (file.Status != tarlen::FileRead::Read) return std::nullopt;
    return tarlen::ReadKeptGame(std::span(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                                          static_cast<size_t>(file.Bytes.size())));
}

std::optional<tarlen::KeptGame> TKeptGameFile::Take() {
    if (!Claim()) return std::nullopt;
    const QString path = Path();
    if (tarlen::ReadWholeFile(path, 0).Status == tarlen::FileRead::Missing) return std::nullopt;
    std::optional<tarlen::KeptGame> kept = Read(path);
    if (!kept) {
        const QString aside = tarlen::KeepAside(path, nullptr);
        if (!aside.isEmpty()) tell_(tarlen::KeptAsideText(KeptGameWords(), aside));
    }
    return kept;
}
