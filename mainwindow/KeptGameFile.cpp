#include "KeptGameFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <span>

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

QString TKeptGameFile::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(kFileName);
}

void TKeptGameFile::Keep(const tarlen::KeptGame& kept) {
    // A game too long to be read back keeps the last one that fits.
    if (!tarlen::FitsKeptGame(kept)) {
        Failed(GameTooLongText(path_));
        return;
    }
    const std::vector<uint8_t> bytes = tarlen::EncodeKeptGame(kept);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QString error =
        tarlen::WriteWholeFile(path_, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<qsizetype>(bytes.size())));
    if (error.isEmpty())
        failureTold_ = false;
    else
        Failed(tarlen::WriteFailedText(path_, error));
}

void TKeptGameFile::Failed(const QString& message) {
    // After every move a full disk would say the same again and again.
    if (!failureTold_) tell_(message);
    failureTold_ = true;
}

void TKeptGameFile::Forget() { QFile::remove(path_); }

std::optional<tarlen::KeptGame> TKeptGameFile::Take() {
    const tarlen::FileRead file =
        tarlen::ReadWholeFile(path_, static_cast<qint64>(tarlen::kLargestKeptGame));
    if (file.Status == tarlen::FileRead::Missing) return std::nullopt;
    std::optional<tarlen::KeptGame> kept;
    if (file.Status == tarlen::FileRead::Read)
        kept =
            tarlen::ReadKeptGame(std::span(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                                           static_cast<size_t>(file.Bytes.size())));
    if (!kept) {
        const QString aside = tarlen::KeepAside(path_, nullptr);
        if (!aside.isEmpty()) tell_(tarlen::KeptAsideText(KeptGameWords(), aside));
    }
    return kept;
}
