#pragma once
// A lock beside a file the copies of the game share (the champions tables,
// the statistics), and the claim on a kept game: an empty file held with
// flock() for as long as the lock is taken. The system lets go of it when
// the copy that holds it ends, however it ends, so a lock no living copy
// holds never stands in the way. Something that is not a regular file at
// the lock's name (a folder, a pipe, a link) is moved aside, and the player
// is told; when even that is impossible the folder itself is locked.

#include <QDeadlineTimer>
#include <QString>

namespace tarlen {

class FileLock {
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting up to `waitMs` for another copy to let it go.
    bool Lock(int waitMs);
    // Lets it go; the lock's file goes with it.
    void Unlock();
    bool Locked() const { return fd_ >= 0; }

    // Lock failed because another copy holds the lock (else see Error).
    bool HeldElsewhere() const { return heldElsewhere_; }
    // The platform's reason when Lock failed for anything else.
    const QString& Error() const { return error_; }
    // What the player is told of something at the lock's name that was no
    // lock; empty when there was none.
    const QString& Notice() const { return notice_; }

private:
    bool MoveAsideWhatIsNoLock();
    bool LockFolder(const QDeadlineTimer& deadline);

    QString path_;
    int fd_ = -1;
    bool ownsFile_ = false;  // the lock's own file, removed at Unlock
    bool heldElsewhere_ = false;
    QString error_;
    QString notice_;
};

}  // namespace tarlen
