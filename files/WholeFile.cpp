#include "WholeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <random>

namespace tarlen {
namespace {

QString NotRegularFile() { return QCoreApplication::translate("Files", "Это не обычный файл."); }

QString LargerThanAnyOfOurs() {
    return QCoreApplication::translate("Files", "Файл больше любого, что пишет игра.");
}

QString SystemError(int code) { return qt_error_string(code); }

// A chain of links longer than this is a loop; the system gives up at 40 too.
constexpr int kMostLinks = 40;
// The temporary copy's name: the file's, then ".~" and six of these. The
// tilde keeps the sweep of leftovers off the player's own files beside ours
// (a "tarlen.ini.backup" is no copy of the game's).
constexpr char kCopyMark[] = ".~";
constexpr char kCopyLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kCopyNameLength = 6;
// Names taken by another write or swept away under us: try a few more.
constexpr int kCopyTries = 16;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name `path` stands for once the links at its end are followed: the
// path itself when it is no link, or when the links loop.
QByteArray FollowLinks(const QByteArray& path) {
    QByteArray name = path;
    for (int step = 0; step < kMostLinks; ++step) {
        struct stat status;
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) return name;
        QByteArray next(target, length);
        if (!next.startsWith('/')) {
            const qsizetype slash = name.lastIndexOf('/');
            next = (slash < 0 ? QByteArray() : name.left(slash + 1)) + next;
        }
        name = next;
    }
    return path;
}

std::mt19937& CopyNames() {
    thread_local std::mt19937 random(std::random_device{}());
    return random;
}

// A new temporary copy beside `final`, open for writing and held (flock) for
// as long as it is open, so that the sweep of leftovers never takes it.
// Returns the descriptor, or -1 with errno set.
int CreateCopy(const QByteArray& final, QByteArray* copy) {
    std::uniform_int_distribution<int> letter(0, static_cast<int>(sizeof kCopyLetters) - 2);
    for (int attempt = 0; attempt < kCopyTries; ++attempt) {
        QByteArray name = final + kCopyMark;
        for (int i = 0; i < kCopyNameLength; ++i) name += kCopyLetters[letter(CopyNames())];
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat opened, named;
        // A sweep may have taken the name between the open and the lock.
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(name.constData(), &named) == 0 && SameFile(opened, named)) {
            *copy = name;
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `bytes`; false with errno set when the disk refuses any.
bool WriteAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t step = ::write(fd, at, static_cast<size_t>(left));
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            if (step == 0) errno = ENOSPC;
            return false;
        }
        at += step;
        left -= step;
    }
    return true;
}

// The names of the temporary copies beside `final`.
QRegularExpression CopyPattern(const QByteArray& final) {
    const QString name = QFileInfo(QFile::decodeName(final)).fileName();
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name + kCopyMark) +
        QStringLiteral("[A-Za-z0-9]{%1}").arg(kCopyNameLength)));
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QByteArray final = FollowLinks(QFile::encodeName(path));
    struct stat old;
    const bool replaces = ::stat(final.constData(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode)) return NotRegularFile();
    if (!replaces && errno != ENOENT) return SystemError(errno);
    QByteArray copy;
    const int fd = CreateCopy(final, &copy);
    if (fd < 0) return SystemError(errno);
    // Every write checked, and the copy on disk before it takes the old
    // file's place: a full disk never leaves a shorter file in place of a good one.
    bool written = WriteAll(fd, bytes);
    if (written && replaces) written = ::fchmod(fd, old.st_mode & 0777) == 0;
    if (written) written = ::fsync(fd) == 0;
    if (written) written = ::rename(copy.constData(), final.constData()) == 0;
    const int code = errno;
    if (!written) ::unlink(copy.constData());
    ::close(fd);
    return written ? QString() : SystemError(code);
}

FileRead ReadWholeFile(const QString& path, qint64 maxBytes) {
    FileRead read;
    // Opens without waiting on a pipe's writer; a regular file then reads as usual.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
        read.Error = LargerThanAnyOfOurs();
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
        read.Error = LargerThanAnyOfOurs();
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
        const QByteArray to =
            from + ".damaged" + (n == 0 ? QByteArray() : "." + QByteArray::number(n));
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return QFile::decodeName(to);
        int code = errno;
        if (code == EINVAL || code == ENOSYS) {
            // A file system that cannot refuse to overwrite on rename: a new
            // link cannot overwrite either.
            if (::link(from.constData(), to.constData()) == 0) {
                ::unlink(from.constData());
                return QFile::decodeName(to);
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

void RemoveLeftoverCopies(const QString& path) {
    // The copies lie beside the file a link names, where the writer makes them.
    const QByteArray final = FollowLinks(QFile::encodeName(path));
    const QFileInfo file(QFile::decodeName(final));
    const QRegularExpression copy = CopyPattern(final);
    const QStringList names =
        file.dir().entryList({file.fileName() + kCopyMark + QString(kCopyNameLength, '?')},
                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!copy.match(name).hasMatch()) continue;
        const QByteArray candidate = QFile::encodeName(file.dir().filePath(name));
        struct stat named, opened;
        if (::lstat(candidate.constData(), &named) != 0 || !S_ISREG(named.st_mode)) continue;
        const int fd =
            ::open(candidate.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A write in progress holds its copy; one cut short holds nothing.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(candidate.constData(), &named) == 0 && SameFile(opened, named))
            ::unlink(candidate.constData());
        ::close(fd);
    }
}

QString WriteFailedText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Files", "Error Writing File\n%1\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString KeptAsideText(const QString& what, const QString& keptAs) {
    const QString where = QDir::toNativeSeparators(keptAs);
    // Moved, a link may point elsewhere than it did: it is told as a link.
    struct stat link;
    if (::lstat(QFile::encodeName(keptAs).constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return QCoreApplication::translate(
                   "Files", "%1: на его месте была ссылка не на файл игры.\nОна сохранена как\n%2")
            .arg(what, where);
    const int fd = ::open(QFile::encodeName(keptAs).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QCoreApplication::translate("Files",
                                           "%1 не читается: %2\nСтарый файл сохранён как\n%3")
            .arg(what, SystemError(errno), where);
    struct stat status;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (!regular)
        return QCoreApplication::translate(
                   "Files", "%1: на его месте был не обычный файл.\nОн сохранён как\n%2")
            .arg(what, where);
    return QCoreApplication::translate("Files", "%1 испорчен.\nСтарый файл сохранён как\n%2")
        .arg(what, where);
}

}  // namespace tarlen
