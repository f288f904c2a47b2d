// The player's files on bad days, through the real window and the real
// program: two copies of the game at once, a logout, a kept game linked
// from elsewhere.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "GameCore.h"
#include "KeptGame.h"
#include "KeptGameFile.h"
#include "Shuffle.h"
#include "StatisticsFile.h"
#include "WindowFixture.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A numbered deal, one move made: it counts as played and is kept.
void Play(TForm1& form, uint32_t deal) {
    form.SetQuestionHook([](const QString&) { return true; });
    form.Engine().DealNumbered(deal);
    form.Engine().Card1Click();
}

void Fail(const QString& text) { ADD_FAILURE() << text.toStdString(); }

}  // namespace

// Two copies on one home, each dealing two games: every game counts, for
// each copy adds its own to what the file holds.
TEST(TwoCopies, EachCountsItsOwnGames) {
    WindowFixture first("[Settings]\nRules=1391\n");
    const std::unique_ptr<TForm1> second = first.NextStart(Fail);
    for (uint32_t round = 0; round < 2; ++round) {
        Play(*first.form, 100 + round);
        Play(*second, 200 + round);
    }
    EXPECT_EQ(tarlen::LoadStatistics(first.StatisticsPath()).Statistics.Four.Played, 4u);
    EXPECT_EQ(first.form->Keeper().Statistics().Counts().For(4).Played, 4u);
    EXPECT_EQ(second->Keeper().Statistics().Counts().For(4).Played, 4u);
}

// Each copy keeps its unfinished game in a file of its own, whichever closes
// first; the next starts put them back in turn, one to each copy.
TEST(TwoCopies, EachKeepsItsOwnGameAndBothComeBack) {
    WindowFixture first("[Settings]\nRules=1391\n");
    std::unique_ptr<TForm1> second = first.NextStart(Fail);
    Play(*first.form, 11);
    Play(*second, 22);
    first.form->close();
    Play(*second, 33);  // the copy left open goes on, in its own file
    second->close();
    second.reset();
    first.form.reset();
    const QString secondFile = first.dir.filePath("tarlen-kept-2.SOL");
    ASSERT_TRUE(QFile::exists(first.KeptGamePath()));
    ASSERT_TRUE(QFile::exists(secondFile));

    const std::unique_ptr<TForm1> again = first.NextStart(Fail);
    EXPECT_EQ(again->Engine().DealNumber(), 11u);
    const std::unique_ptr<TForm1> alongside = first.NextStart(Fail);
    EXPECT_EQ(alongside->Engine().DealNumber(), 33u);
    // The first copy's game won or not, its file free: the next start alone
    // there takes the game that waited.
    Play(*again, 44);
    again->close();
    Play(*alongside, 55);
    alongside->close();
    EXPECT_EQ(first.NextStart(Fail)->Engine().DealNumber(), 44u);
}

// A kept game linked from a dotfiles folder is written through the link,
// and when there is nothing to keep the game it points to goes, the link
// stays for the next one.
TEST(LinkedFiles, AKeptGameLinkedFromElsewhereStaysALink) {
    QTemporaryDir dotfiles;
    const QString target = dotfiles.filePath("kept.SOL");
    WindowFixture f("[Settings]\nRules=1391\n",
                    [&](WindowFixture& g) { QFile::link(target, g.KeptGamePath()); });
    Play(*f.form, 7);
    EXPECT_EQ(QFileInfo(f.KeptGamePath()).symLinkTarget(), target);
    const QByteArray kept = ReadAll(target);
    ASSERT_FALSE(kept.isEmpty());
    f.form->Keeper().SetResume(false, true);  // nothing kept from now on
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(f.KeptGamePath()).isSymLink());
    f.form->Keeper().SetResume(true, true);
    EXPECT_EQ(ReadAll(target), kept) << "kept through the link again";
}

// The real program, ended as a logout ends it: SIGTERM or SIGHUP closes the
// window as its close button does, even with a message box open, so the
// settings, the kept game and the statistics are written.
TEST(Logout, TheSignalsEndTheGameAsACloseDoes) {
    const struct Case {
        const char* name;
        int signal;
        QByteArray settings;
        const char* upWhen;  // the file whose coming shows the game is up
    } cases[] = {
        {"SIGTERM", SIGTERM, "[Settings]\nRules=1391\n", "data/tarlen/tarlen-kept.SOL.lock"},
        {"SIGHUP", SIGHUP, "[Settings]\nRules=1391\n", "data/tarlen/tarlen-kept.SOL.lock"},
        {"SIGTERM over a message box", SIGTERM, QByteArray("\x01\x02", 2),
         "config/tarlen/tarlen.ini.damaged"},
    };
    tarlen::TGameCore played;
    played.Deal(tarlen::ShuffledDeal(9), 4);
    played.Move({tarlen::kRowDeal, tarlen::kStock, tarlen::kStock, 0, tarlen::MoveMode::Play});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        const QString config = home.filePath("config/tarlen"), data = home.filePath("data/tarlen");
        ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(data));
        ASSERT_NO_FATAL_FAILURE(WriteAll(config + "/tarlen.ini", c.settings));
        const std::vector<uint8_t> bytes =
            tarlen::EncodeKeptGame({tarlen::SavedGameOf(played), {}, 9, tarlen::KeptCount::Played});
        ASSERT_NO_FATAL_FAILURE(WriteAll(data + "/tarlen-kept.SOL",
                                         QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()))));
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(TARLEN_PROGRAM, {});
        ASSERT_TRUE(game.waitForStarted());
        const QString up = home.filePath(c.upWhen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(up); }, 10000));
        QTest::qWait(200);
        ::kill(static_cast<pid_t>(game.processId()), c.signal);
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        const QByteArray settings = ReadAll(config + "/tarlen.ini");
        EXPECT_TRUE(settings.contains("Scale=100")) << "written at closing: " << settings.data();
        EXPECT_EQ(ReadAll(data + "/tarlen-kept.SOL").size(), static_cast<qsizetype>(bytes.size()))
            << "the game kept";
        EXPECT_FALSE(QFileInfo::exists(data + "/tarlen-kept.SOL.lock")) << "let go at closing";
    }
}
