#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>

namespace tarlen {
namespace {

// The platform has no error of its own for "this is a pipe, not a file".
const char* const kNotRegularFile = QT_TRANSLATE_NOOP("Files", "Not a regular file");

QString NotRegularFile() { return QCoreApplication::translate("Files", kNotRegularFile); }

QString SystemError(int code) { return qt_error_string(code); }

constexpr qsizetype kProbeBytes = 128;
// A copy this old is no write in progress: the game writes a few kilobytes.
constexpr int kLeftoverAgeSeconds = 60;

// Opens without waiting on a pipe's writer; a regular file then reads as usual.
int OpenForReading(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return NotRegularFile();
    // Unbuffered, so a disk that fills part way shows as a short write here:
    // a buffered flush at commit would pass a partly written file as good.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const qint64 size = bytes.size();
    qint64 written = 0;
    while (written < size) {
        const qint64 step = file.write(bytes.constData() + written, size - written);
        if (step <= 0) break;
        written += step;
    }
    if (written != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

FileRead ReadWholeFile(const QString& path, qint64 maxBytes) {
    FileRead read;
    const int fd = OpenForReading(path);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) return read;  // Missing
        read.Status = FileRead::Unreadable;
        read.Error = SystemError(code);
        return read;
    }
    read.Status = FileRead::Unreadable;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        read.Error = NotRegularFile();
        ::close(fd);
        return read;
    }
    if (status.st_size > maxBytes) {
        read.Status = FileRead::TooLarge;
        read.Error = SystemError(EFBIG);
        ::close(fd);
        return read;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        read.Error = file.errorString();
        ::close(fd);
        return read;
    }
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        read.Error = file.errorString();
        return read;
    }
    if (bytes.size() > maxBytes) {  // it grew while we read
        read.Status = FileRead::TooLarge;
        read.Error = SystemError(EFBIG);
        return read;
    }
    read.Status = FileRead::Read;
    read.Bytes = std::move(bytes);
    return read;
}

QString KeepAside(const QString& path, QString* error) {
    const QByteArray from = QFile::encodeName(path);
    // Far more than anyone keeps; past it something is wrong with the folder.
    constexpr int kMostCopies = 1000;
    for (int n = 0; n < kMostCopies; ++n) {
        const QString target = path + ".damaged" + (n == 0 ? QString() : "." + QString::number(n));
        const QByteArray to = QFile::encodeName(target);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return target;
        int code = errno;
        if (code == EINVAL || code == ENOSYS) {
            // A file system that cannot refuse to overwrite on rename: a new
            // link cannot overwrite either.
            if (::link(from.constData(), to.constData()) == 0) {
                ::unlink(from.constData());
                return target;
            }
            code = errno;
        }
        if (code == EEXIST) continue;
        if (error) *error = SystemError(code);
        return {};
    }
    if (error) *error = SystemError(EEXIST);
    return {};
}

QString WhyNoFileCanBeWritten(const QString& folder) {
    QTemporaryFile probe(folder + "/.tarlen-probe-XXXXXX");
    if (!probe.open()) return probe.errorString();
    // About as much as a lock file holds.
    const QByteArray bytes(kProbeBytes, 'x');
    if (probe.write(bytes) != bytes.size() || !probe.flush()) return probe.errorString();
    return SystemError(EIO);  // it wrote after all: no better reason to give
}

void RemoveLeftoverCopies(const QString& path) {
    const QFileInfo file(path);
    const QRegularExpression copy(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}"));
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    const QFileInfoList candidates =
        file.dir().entryInfoList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        if (candidate.isSymLink() || !copy.match(candidate.fileName()).hasMatch()) continue;
        if (candidate.lastModified().toUTC() < settled) QFile::remove(candidate.filePath());
    }
}

QString WriteFailedText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Files", "Error Writing File\n%1\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString KeptAsideText(const QString& what, const QString& keptAs) {
    return QCoreApplication::translate("Files", "%1 испорчен.\nСтарый файл сохранён как\n%2")
        .arg(what, QDir::toNativeSeparators(keptAs));
}

}  // namespace tarlen
