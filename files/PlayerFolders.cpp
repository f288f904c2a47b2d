#include "PlayerFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <memory>

namespace tarlen {
namespace {

constexpr char kGameFolder[] = "/tarlen";

QMutex& Guard() {
    static QMutex mutex;
    return mutex;
}

// Absolute, or no folder at all.
QByteArray FromRoot(const QByteArray& folder) {
    return folder.startsWith('/') ? folder : QByteArray();
}

QByteArray HomeFolder() {
    const QByteArray home = FromRoot(qgetenv("HOME"));
    if (!home.isEmpty()) return home;
    // HOME unset or relative: the user database knows the home folder.
    const struct passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? FromRoot(QByteArray(user->pw_dir)) : QByteArray();
}

bool IsUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; }

void MakeFolders(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1); slash != -1;
         slash = folder.indexOf('/', slash + 1))
        ::mkdir(folder.left(slash).constData(), 0700);
    ::mkdir(folder.constData(), 0700);
}

// A name the rest of the game can hold as text for the folder `bytes`.
QString Reachable(const QByteArray& bytes) {
    if (IsUtf8(bytes)) return QFile::decodeName(bytes);
    // Held open for the program's life, one handle per folder.
    static QHash<QByteArray, int> handles;
    int fd = handles.value(bytes, -1);
    if (fd < 0) {
        MakeFolders(bytes);
        fd = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return {};
        handles.insert(bytes, fd);
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString TemporaryFolder(const char* kind) {
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? folder->filePath(kind) : QString();
}

bool& Temporary() {
    static bool temporary = false;
    return temporary;
}

QString GameFolder(const char* variable, const char* underHome, const char* kind) {
    const QMutexLocker lock(&Guard());
    QByteArray base = FromRoot(qgetenv(variable));
    if (base.isEmpty()) {
        const QByteArray home = HomeFolder();
        if (!home.isEmpty()) base = home + underHome;
    }
    const QString reachable = base.isEmpty() ? QString() : Reachable(base);
    if (!reachable.isEmpty()) return reachable + kGameFolder;
    Temporary() = true;
    return TemporaryFolder(kind) + kGameFolder;
}

}  // namespace

QString PlayerConfigFolder() { return GameFolder("XDG_CONFIG_HOME", "/.config", "config"); }

QString PlayerDataFolder() { return GameFolder("XDG_DATA_HOME", "/.local/share", "data"); }

bool PlayerFoldersLastThisRunOnly() {
    PlayerConfigFolder();
    PlayerDataFolder();
    const QMutexLocker lock(&Guard());
    return Temporary();
}

}  // namespace tarlen
