// Where the player's files go under odd homes: the desktop's rules are
// followed, and nothing is ever written outside the user's own folders.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <iterator>
#include <optional>

#include "ChampionsStore.h"
#include "SettingsFile.h"
#include "StatisticsFile.h"
#include "WholeFile.h"

namespace {

// The three variables as a case wants them, put back as they were after.
class Environment {
public:
    Environment() {
        for (const char* name : kNames)
            saved_.push_back(qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt);
    }
    ~Environment() {
        for (size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i]);
    }
    static void Set(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    std::vector<std::optional<QByteArray>> saved_;
};

QString UserDatabaseHome() { return QFile::decodeName(::getpwuid(::getuid())->pw_dir); }

}  // namespace

// A relative XDG_*_HOME is ignored, as the desktop's rules say; HOME unset
// or relative gives way to the home the user database knows, never the root
// or the working folder.
TEST(PlayerFolders, TheDesktopsRulesDecide) {
    const Environment restore;
    QTemporaryDir home, config, data;
    const QString user = UserDatabaseHome();
    const struct Case {
        const char* name;
        std::optional<QByteArray> home, config, data;
        QString configFolder, dataFolder;
    } cases[] = {
        {"absolute folders of its own", home.path().toUtf8(), config.path().toUtf8(),
         data.path().toUtf8(), config.path() + "/tarlen", data.path() + "/tarlen"},
        {"none of its own", home.path().toUtf8(), std::nullopt, "", home.path() + "/.config/tarlen",
         home.path() + "/.local/share/tarlen"},
        {"relative ones", home.path().toUtf8(), "config", "./data", home.path() + "/.config/tarlen",
         home.path() + "/.local/share/tarlen"},
        {"no HOME", std::nullopt, std::nullopt, std::nullopt, user + "/.config/tarlen",
         user + "/.local/share/tarlen"},
        {"a relative HOME", "somewhere", std::nullopt, data.path().toUtf8(),
         user + "/.config/tarlen", data.path() + "/tarlen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Environment::Set("HOME", c.home);
        Environment::Set("XDG_CONFIG_HOME", c.config);
        Environment::Set("XDG_DATA_HOME", c.data);
        EXPECT_EQ(SettingsFile::DefaultPath(), c.configFolder + "/tarlen.ini");
        EXPECT_EQ(tarlen::DefaultStatisticsPath(), c.dataFolder + "/tarlen.stat");
        EXPECT_EQ(tarlen::DefaultChampionsFolder(), c.dataFolder);
    }
}

// A home whose name is not UTF-8 is the one read and written: no second tree
// under a mangled name beside it.
TEST(PlayerFolders, AHomeWhoseNameIsNotUtf8IsUsedAsItIs) {
    const Environment restore;
    QTemporaryDir root;
    const QByteArray home = QFile::encodeName(root.path()) + "/h\xff\xfe";
    ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");

    const QString settings = SettingsFile::DefaultPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    ASSERT_EQ(tarlen::WriteWholeFile(settings, "[Settings]\nBGround=3\n"), "");
    EXPECT_EQ(SettingsFile(SettingsFile::DefaultPath()).Read().BGround, 3);
    struct stat status;
    EXPECT_EQ(::stat((home + "/.config/tarlen/tarlen.ini").constData(), &status), 0);
    const QString stats = tarlen::DefaultStatisticsPath();
    ASSERT_EQ(tarlen::UpdateStatistics(stats, [](auto& s) { s.Four.GameStarted(); }).Error, "");
    EXPECT_EQ(::stat((home + "/.local/share/tarlen/tarlen.stat").constData(), &status), 0);
    // Names as bytes: the mangled twin would be valid UTF-8.
    const std::filesystem::path folder(QFile::encodeName(root.path()).toStdString());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "nothing beside the home";
    std::filesystem::remove_all(home.toStdString());
}
