#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>

#include "WholeFile.h"

namespace tarlen {
namespace {

// Between tries while another copy holds the lock for its few milliseconds.
constexpr int kRetryMs = 10;
// Something no lock taking the lock's name again and again: give up on it.
constexpr int kMostSetAside = 4;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int OpenLockFile(const QByteArray& name) {
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), O_RDWR | kFlags, 0644);
    // flock needs no right to write: a lock of another owner's still serves.
    if (fd < 0 && errno == EACCES) fd = ::open(name.constData(), O_RDONLY | kFlags, 0644);
    return fd;
}

}  // namespace

FileLock::FileLock(QString path) : path_(std::move(path)) {}

FileLock::~FileLock() { Unlock(); }

bool FileLock::Lock(int waitMs) {
    if (Locked()) return true;
    heldElsewhere_ = false;
    error_.clear();
    const QByteArray name = QFile::encodeName(path_);
    const QDeadlineTimer deadline(waitMs);
    int setAside = 0;
    while (true) {
        struct stat named;
        const bool there = ::lstat(name.constData(), &named) == 0;
        if (there && !S_ISREG(named.st_mode)) {
            if (++setAside > kMostSetAside || !MoveAsideWhatIsNoLock()) return LockFolder(deadline);
            continue;
        }
        const int fd = OpenLockFile(name);
        if (fd < 0) {
            const int code = errno;
            // A link or a pipe put there since, or a file of ours we may not open.
            if ((code == ELOOP || code == ENXIO || code == EACCES || code == EISDIR) &&
                ::lstat(name.constData(), &named) == 0) {
                if (++setAside > kMostSetAside || !MoveAsideWhatIsNoLock())
                    return LockFolder(deadline);
                continue;
            }
            error_ = qt_error_string(code);
            return false;
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;  // no regular file after all: the next turn moves it aside
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            if (code != EWOULDBLOCK) {
                // A file system without locks: write as if alone rather than never.
                return true;
            }
            if (deadline.hasExpired()) {
                heldElsewhere_ = true;
                return false;
            }
            QThread::msleep(kRetryMs);
            continue;
        }
        // The copy that held it may have removed it as it let go: then this
        // lock is on a file no one else will find, and the name is taken anew.
        if (::lstat(name.constData(), &named) != 0 || !SameFile(opened, named)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        ownsFile_ = true;
        return true;
    }
}

void FileLock::Unlock() {
    if (fd_ < 0) return;
    if (ownsFile_) {
        // Removed while still held, and only if it is still ours.
        const QByteArray name = QFile::encodeName(path_);
        struct stat named, opened;
        if (::lstat(name.constData(), &named) == 0 && ::fstat(fd_, &opened) == 0 &&
            SameFile(named, opened))
            ::unlink(name.constData());
    }
    ::close(fd_);
    fd_ = -1;
    ownsFile_ = false;
}

bool FileLock::MoveAsideWhatIsNoLock() {
    // The link itself goes, never what it names: a lock is no file of the player's.
    const QString keptAs = KeepAside(path_, nullptr);
    if (keptAs.isEmpty()) return false;
    notice_ =
        QCoreApplication::translate("Files", "%1 не был файлом блокировки.\nОн сохранён как\n%2")
            .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(keptAs));
    return true;
}

bool FileLock::LockFolder(const QDeadlineTimer& deadline) {
    // What lies at the lock's name cannot be moved: every copy finds it so,
    // and they take turns on the folder instead.
    const QString folder = QFileInfo(path_).absolutePath();
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = qt_error_string(errno);
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (deadline.hasExpired()) {
            ::close(fd);
            heldElsewhere_ = true;
            return false;
        }
        QThread::msleep(kRetryMs);
    }
    // A file system without locks: written as if alone.
    notice_ = QCoreApplication::translate(
                  "Files", "%1 не файл блокировки, и убрать его нельзя; игра его не трогает.")
                  .arg(QDir::toNativeSeparators(path_));
    fd_ = fd;
    ownsFile_ = false;
    return true;
}

}  // namespace tarlen
