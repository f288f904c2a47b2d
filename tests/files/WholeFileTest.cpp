// The player's files under bad luck: a full disk, a pipe where a file should
// be, a damaged file, two copies of the game writing at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>

#include "ChampionsStore.h"
#include "FileSizeLimit.h"
#include "PictureLibrary.h"
#include "SettingsFile.h"
#include "StatisticsFile.h"
#include "WholeFile.h"

using tarlen::TChampion;

namespace {

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray ChampionsBytes(const std::vector<TChampion>& table) {
    const std::vector<uint8_t> bytes = tarlen::EncodeChampions(table);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

const std::vector<TChampion> kThree = {{"Anna", 2900, 1}, {"Boris", 2800, 2}, {"Vera", 2700, 3}};

void AddResult(std::vector<TChampion>& table, int32_t result) {
    tarlen::InsertChampion(table, TChampion{"new", result, 0});
}

// What `find` gives when run by a user with no special rights: as it is for
// anyone else, or in a child process as "nobody" for the superuser.
QString AsAnotherUser(const std::function<QString()>& find) {
    if (::geteuid() != 0) return find();
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const QByteArray text = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? find().toUtf8() : "";
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], text.constData(), text.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    QByteArray text;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return QString::fromUtf8(text);
}

}  // namespace

// Every writer on a disk that fills part way: an error, the old file as it
// was, and no temporary file left beside it.
TEST(WholeFile, AWriteThatFailsKeepsTheOldFile) {
    const struct Case {
        const char* name;
        QByteArray old;
        std::function<QString(const QString& path)> write;  // returns the error
    } cases[] = {
        {"settings", "[Settings]\nBGround=3\nMine=keep\n",
         [](const QString& path) {
             TSettings s;
             s.DTDll = QString(200, 'x') + ".dll";
             return SettingsFile(path).Write(s, true).Error;
         }},
        {"champions", ChampionsBytes(kThree),
         [](const QString& path) {
             const tarlen::ChampionsSave save =
                 tarlen::UpdateChampions(path, [](auto& table) { AddResult(table, 3000); });
             EXPECT_EQ(save.Champions, kThree) << "the table shown is what the file holds";
             return save.Error;
         }},
        {"saved game", QByteArray(239, 'g'),
         [](const QString& path) { return tarlen::WriteWholeFile(path, QByteArray(4000, 'n')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("file");
        ASSERT_NO_FATAL_FAILURE(WriteAll(path, c.old));
        QString error;
        {
            const FileSizeLimit fullDisk(100);
            error = c.write(path);
        }
        EXPECT_EQ(error, qt_error_string(EFBIG));
        EXPECT_EQ(ReadAll(path), c.old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
    }
}

// A pipe with no writer at each reader's path: every reader returns at once,
// as with a file it cannot read, instead of waiting for ever in open().
TEST(WholeFile, APipeAtAnyReadersPathReturnsAtOnce) {
    QTemporaryDir dir;
    const auto pipe = [&dir](const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    };
    EXPECT_EQ(tarlen::ReadWholeFile(pipe("raw"), 100).Status, tarlen::FileRead::Unreadable);
    EXPECT_TRUE(SettingsFile(pipe("tarlen.ini")).Load().Damaged);
    const tarlen::ChampionsLoad champions = tarlen::LoadChampions(pipe("tarlen.re"));
    EXPECT_TRUE(champions.Damaged);
    EXPECT_NE(champions.Error, "");
    EXPECT_TRUE(tarlen::LoadStatistics(pipe("tarlen.stat")).Damaged);

    PictureLibrary::SetSearchFoldersForTesting({dir.path()});
    pipe("c52.dll");
    PictureLibrary::Failure failure = PictureLibrary::Failure::None;
    EXPECT_FALSE(PictureLibrary::Load("c52.dll", &failure));
    EXPECT_EQ(failure, PictureLibrary::Failure::BadFormat) << "there, so not 'not found'";
    PictureLibrary::SetSearchFoldersForTesting({});
}

// A settings file the game cannot read is moved aside whole before a new one
// is written, and a second one never takes the first one's place.
TEST(WholeFile, ADamagedSettingsFileIsKeptAsideAsItWas) {
    QByteArray utf16 = "\xff\xfe";
    for (char c : QByteArray("[Settings]\r\nBGround=3\r\n")) utf16 += QByteArray(1, c) + '\0';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16)},
        {"UTF-16", utf16},
        {"a NUL among settings", QByteArray("[Settings]\nBGround=3\n\0\n", 23)},
        {"not UTF-8", "[Settings]\nDTDll=\xe4\xf2\xee\xef.dll\n"},
        {"UTF-8 cut off at the end", "[Settings]\nDTDll=dtop.\xdb"},
        {"over 1 MiB", "[Settings]\nBGround=3\n;" + QByteArray(SettingsFile::kMaxFileBytes, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("tarlen.ini");
        ASSERT_NO_FATAL_FAILURE(WriteAll(path, c.bytes));
        const SettingsRead read = SettingsFile(path).Load();
        EXPECT_TRUE(read.Damaged);
        EXPECT_EQ(read.Settings.BGround, 1) << "the defaults";

        TSettings s;
        s.BGround = 4;
        const SettingsWritten written = SettingsFile(path).Write(s, true);
        EXPECT_EQ(written.Error, "");
        EXPECT_EQ(written.KeptAside, path + ".damaged");
        EXPECT_EQ(ReadAll(path + ".damaged"), c.bytes);
        EXPECT_EQ(SettingsFile(path).Read().BGround, 4);

        ASSERT_NO_FATAL_FAILURE(WriteAll(path, "\x01"));
        EXPECT_EQ(SettingsFile(path).Write(s, true).KeptAside, path + ".damaged.1");
        EXPECT_EQ(ReadAll(path + ".damaged"), c.bytes) << "the first copy stays";
        EXPECT_EQ(ReadAll(path + ".damaged.1"), "\x01");
    }
}

// One byte lost at the front: what is left of the rows is no game's (names of
// junk, results in the millions), so nothing is shown but the message, and
// the file goes aside whole before the next result is written.
TEST(WholeFile, AShiftedChampionsFileIsKeptAsideBeforeTheFirstWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tarlen.re");
    const QByteArray shifted = ChampionsBytes(kThree).mid(1);
    ASSERT_NO_FATAL_FAILURE(WriteAll(path, shifted));

    const tarlen::ChampionsLoad load = tarlen::LoadChampions(path);
    EXPECT_EQ(load.Error, "Файл обрывается посреди записи.");
    EXPECT_EQ(load.Champions.size(), 0u);
    EXPECT_TRUE(load.Damaged);
    EXPECT_EQ(ReadAll(path), shifted) << "reading changes nothing";

    const tarlen::ChampionsSave save =
        tarlen::UpdateChampions(path, [](auto& table) { AddResult(table, 1950); });
    EXPECT_EQ(save.Error, "");
    EXPECT_EQ(save.KeptAside, path + ".damaged");
    EXPECT_EQ(ReadAll(path + ".damaged"), shifted);
    EXPECT_EQ(ReadAll(path), ChampionsBytes(save.Champions));
    EXPECT_EQ(save.Champions, (std::vector<TChampion>{{"new", 1950, 1}}));
}

// With no byte free the lock beside the table cannot be made: the player is
// told the platform's reason, not that another copy is writing, and the
// table is what the file still holds.
TEST(WholeFile, AFullDiskAtTheLockSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tarlen.re");
    ASSERT_NO_FATAL_FAILURE(WriteAll(path, ChampionsBytes(kThree)));
    tarlen::ChampionsSave save;
    {
        const FileSizeLimit fullDisk(0);
        save = tarlen::UpdateChampions(path, [](auto& table) { AddResult(table, 3000); });
    }
    EXPECT_EQ(save.Error, qt_error_string(EFBIG));
    EXPECT_EQ(save.Champions, kThree);
    EXPECT_EQ(ReadAll(path), ChampionsBytes(kThree));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarlen.re"});
}

// A write cut short between the temporary copy and its renaming leaves the
// copy beside the file; the next start removes it at once, however fresh,
// unless a write holds it just now. Nothing else goes: no other name (a
// player's own "tarlen.ini.backup" stays), no folder, pipe or link, and
// beside a linked file the copies lie by the file the link names.
TEST(WholeFile, LeftoverTemporaryCopiesAreRemoved) {
    QTemporaryDir dir, linked;
    const QString path = dir.filePath("tarlen.ini");
    const auto make = [](const QString& file) { WriteAll(file, "x"); };
    make(path);
    make(dir.filePath("tarlen.ini.~aB3xYz"));  // a kill long ago
    make(dir.filePath("tarlen.ini.~Qwerty"));  // a kill a moment ago
    make(dir.filePath("tarlen.ini.~Held00"));  // another copy of the game writing now
    make(dir.filePath("tarlen.ini.damaged"));
    make(dir.filePath("tarlen.ini.backup"));
    make(dir.filePath("tarlen.ini.~toolong"));
    make(dir.filePath("tarlen.re.~aB3xYz"));
    make(dir.filePath("elsewhere"));
    QFile::link(dir.filePath("elsewhere"), dir.filePath("tarlen.ini.~LINKED"));
    QDir(dir.path()).mkdir("tarlen.ini.~Folder");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("tarlen.ini.~Pipe00")).constData(), 0600), 0);
    const int held =
        ::open(QFile::encodeName(dir.filePath("tarlen.ini.~Held00")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    make(linked.filePath("real.stat"));
    make(linked.filePath("real.stat.~zz9Top"));
    QFile::link(linked.filePath("real.stat"), dir.filePath("tarlen.stat"));

    tarlen::RemoveLeftoverCopies(path);
    tarlen::RemoveLeftoverCopies(dir.filePath("tarlen.stat"));
    ::close(held);
    QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, QStringList({"elsewhere", "tarlen.ini", "tarlen.ini.backup",
                                 "tarlen.ini.damaged", "tarlen.ini.~Folder", "tarlen.ini.~Held00",
                                 "tarlen.ini.~LINKED", "tarlen.ini.~Pipe00", "tarlen.ini.~toolong",
                                 "tarlen.re.~aB3xYz", "tarlen.stat"}));
    EXPECT_EQ(QDir(linked.path()).entryList(QDir::Files), QStringList{"real.stat"});
}

// Two copies of the game taking results at the same time lose none.
TEST(WholeFile, TwoProcessesAddingResultsKeepThemAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tarlen.re");
    constexpr int kEach = 6;
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            bool ok = true;
            for (int i = 0; i < kEach; ++i) {
                const int32_t result = 1000 * (p + 1) + i;
                ok &= tarlen::UpdateChampions(path, [result](auto& table) {
                          AddResult(table, result);
                      }).Error.isEmpty();
            }
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const tarlen::ChampionsLoad load = tarlen::LoadChampions(path);
    ASSERT_EQ(load.Champions.size(), 2u * kEach);
    std::vector<int32_t> results;
    for (const TChampion& c : load.Champions) results.push_back(c.Result);
    EXPECT_EQ(results, (std::vector<int32_t>{2005, 2004, 2003, 2002, 2001, 2000, 1005, 1004, 1003,
                                             1002, 1001, 1000}));
}

// Why a file was set aside is said in the game's own words, and truly: a
// file with the wrong bytes is damaged, one the game may not open is
// unreadable (with the system's reason), and a pipe or a folder is no file.
TEST(WholeFile, TheReasonsSayWhatWasWrong) {
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged"), loop = dir.filePath("loop"),
                  pipe = dir.filePath("pipe"), large = dir.filePath("large"),
                  secret = dir.filePath("secret");
    ASSERT_NO_FATAL_FAILURE(WriteAll(damaged, "junk"));
    ASSERT_NO_FATAL_FAILURE(WriteAll(secret, "junk"));
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0), 0);
    ASSERT_TRUE(QFile::link(loop, loop));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(WriteAll(large, QByteArray(101, 'x')));
    EXPECT_EQ(tarlen::ReadWholeFile(pipe, 100).Error, "Это не обычный файл.");
    EXPECT_EQ(tarlen::ReadWholeFile(large, 100).Error, "Файл больше любого, что пишет игра.");
    EXPECT_EQ(tarlen::ReadWholeFile(loop, 100).Error, qt_error_string(ELOOP));
    EXPECT_EQ(tarlen::KeptAsideText("Файл", damaged),
              "Файл испорчен.\nСтарый файл сохранён как\n" + damaged);
    EXPECT_EQ(tarlen::KeptAsideText("Файл", loop),
              "Файл: на его месте была ссылка не на файл игры.\nОна сохранена как\n" + loop);
    EXPECT_EQ(tarlen::KeptAsideText("Файл", pipe),
              "Файл: на его месте был не обычный файл.\nОн сохранён как\n" + pipe);
    // No permission keeps the superuser out: the words are found as another user.
    EXPECT_EQ(
        AsAnotherUser([&] { return tarlen::KeptAsideText("Файл", secret); }),
        "Файл не читается: " + qt_error_string(EACCES) + "\nСтарый файл сохранён как\n" + secret);
}

// A player's file linked from a dotfiles folder: a link to a file of the
// game's is read and written through, and stays a link; a link to anything
// else (a pipe, a folder, some other text) goes aside itself, and what it
// points to is left as it was.
TEST(WholeFile, LinksToTheGamesFilesAreWrittenThroughAndOthersGoAside) {
    const struct Kind {
        const char* name;
        QByteArray good;
        std::function<QString(const QString& path)> write;  // returns the error
        std::function<QString(const QString& path)> keptAside;
    } kinds[] = {
        {"settings", "[Settings]\nBGround=3\nMine=keep\n",
         [](const QString& path) { return SettingsFile(path).Write(TSettings{}, true).Error; },
         [](const QString& path) { return SettingsFile(path).Write(TSettings{}, true).KeptAside; }},
        {"champions", ChampionsBytes(kThree),
         [](const QString& path) {
             return tarlen::UpdateChampions(path, [](auto& t) { AddResult(t, 3000); }).Error;
         },
         [](const QString& path) {
             return tarlen::UpdateChampions(path, [](auto& t) { AddResult(t, 3000); }).KeptAside;
         }},
        {"statistics", "Tarlen statistics 1\nPlayed=3\nWon=1\nStreak=1\nBestStreak=1\n",
         [](const QString& path) {
             return tarlen::UpdateStatistics(path, [](auto& s) { s.Four.GameStarted(); }).Error;
         },
         [](const QString& path) {
             return tarlen::UpdateStatistics(path, [](auto& s) { s.Four.GameStarted(); }).KeptAside;
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir dir, dotfiles;
        const QString path = dir.filePath("file"), target = dotfiles.filePath("file");
        ASSERT_NO_FATAL_FAILURE(WriteAll(target, kind.good));
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        ASSERT_TRUE(QFile::link(target, path));
        EXPECT_EQ(kind.write(path), "");
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target) << "still the player's link";
        EXPECT_NE(ReadAll(target), kind.good) << "written through it";
        struct stat status;
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0640u) << "its permissions kept";
        EXPECT_EQ(QDir(dotfiles.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});

        const QString pipe = dotfiles.filePath("pipe"), other = dotfiles.filePath("other");
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ASSERT_NO_FATAL_FAILURE(WriteAll(other, "root:x:0:0:root:/root:/bin/bash\n"));
        for (const QString& elsewhere : {pipe, dotfiles.path(), other}) {
            SCOPED_TRACE(elsewhere.toStdString());
            for (const QString& name : QDir(dir.path())
                                           .entryList(QDir::AllEntries | QDir::System |
                                                      QDir::Hidden | QDir::NoDotAndDotDot))
                QFile::remove(dir.filePath(name));
            ASSERT_TRUE(QFile::link(elsewhere, path));
            const QString kept = kind.keptAside(path);
            EXPECT_EQ(kept, path + ".damaged");
            EXPECT_EQ(QFileInfo(kept).symLinkTarget(), elsewhere);
            EXPECT_FALSE(QFileInfo(path).isSymLink()) << "a file of the game's own now";
        }
        EXPECT_EQ(ReadAll(other), "root:x:0:0:root:/root:/bin/bash\n") << "left as it was";
        EXPECT_TRUE(QFileInfo(pipe).exists());
    }
}
