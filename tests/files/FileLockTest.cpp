// The lock beside the champions tables and the statistics: whatever lies at
// its name, a result is written and the game never hangs; only a living copy
// of the game holding it makes another wait, and a killed one holds nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "ChampionsStore.h"
#include "FileLock.h"

namespace {

void AddResult(std::vector<tarlen::TChampion>& table) {
    tarlen::InsertChampion(table, tarlen::TChampion{"new", 2000, 0});
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A child process that holds the lock at `path` until it is killed.
pid_t HoldInAnotherCopy(const QString& path) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        tarlen::FileLock lock(path);
        const char byte = lock.Lock(0) ? 1 : 0;
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    [[maybe_unused]] const ssize_t heard = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return byte == 1 ? child : -1;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace

// Whatever stands at the lock's name, the result is written at once: a pipe
// (which used to hang the game for good), a folder, a link to a file or to
// nothing, junk a moment old, a lock a killed copy left. What was no lock is
// moved aside with a word to the player; a lock file goes with the lock.
TEST(FileLock, NothingAtTheLocksNameStopsAResult) {
    const struct Case {
        const char* name;
        std::function<void(const QString& lock, const QString& folder)> make;
        bool movedAside;
    } cases[] = {
        {"a pipe",
         [](const QString& lock, const QString&) {
             ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
         },
         true},
        {"a folder with a file in it",
         [](const QString& lock, const QString&) { ASSERT_TRUE(QDir().mkpath(lock + "/inside")); },
         true},
        {"a link to a file",
         [](const QString& lock, const QString& folder) {
             Write(folder + "/other", "other");
             ASSERT_TRUE(QFile::link(folder + "/other", lock));
         },
         true},
        {"a link to nothing",
         [](const QString& lock, const QString& folder) {
             ASSERT_TRUE(QFile::link(folder + "/nothing", lock));
         },
         true},
        {"junk written just now", [](const QString& lock, const QString&) { Write(lock, "junk"); },
         false},
        {"a killed copy's lock",
         [](const QString& lock, const QString&) {
             const pid_t child = HoldInAnotherCopy(lock);
             ASSERT_GT(child, 0);
             Kill(child);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("tarlen1.re");
        ASSERT_NO_FATAL_FAILURE(c.make(path + ".lock", dir.path()));
        const tarlen::ChampionsSave save = tarlen::UpdateChampions(path, AddResult);
        EXPECT_EQ(save.Error, "");
        EXPECT_EQ(save.Champions.size(), 1u);
        EXPECT_EQ(tarlen::LoadChampions(path).Champions.size(), 1u);
        EXPECT_EQ(!save.LockNotice.isEmpty(), c.movedAside) << save.LockNotice.toStdString();
        EXPECT_EQ(QFileInfo(path + ".lock.damaged").exists() ||
                      QFileInfo(path + ".lock.damaged").isSymLink(),
                  c.movedAside);
        EXPECT_FALSE(QFileInfo(path + ".lock").exists() || QFileInfo(path + ".lock").isSymLink())
            << "the lock goes with the write";
        if (c.movedAside) {
            EXPECT_EQ(save.LockNotice, QString("%1 не был файлом блокировки.\nОн сохранён как\n%2")
                                           .arg(path + ".lock", path + ".lock.damaged"));
        }
    }
}

// A living copy that holds the lock makes the other wait; once that copy is
// gone, the lock is free at once.
TEST(FileLock, OnlyALivingCopyHoldsIt) {
    QTemporaryDir dir;
    const QString lockPath = dir.filePath("tarlen.stat.lock");
    const pid_t child = HoldInAnotherCopy(lockPath);
    ASSERT_GT(child, 0);
    tarlen::FileLock lock(lockPath);
    EXPECT_FALSE(lock.Lock(50));
    EXPECT_TRUE(lock.HeldElsewhere());
    Kill(child);
    EXPECT_TRUE(lock.Lock(0));
    EXPECT_FALSE(lock.HeldElsewhere());
    lock.Unlock();
    EXPECT_FALSE(QFile::exists(lockPath));
}
