/*
 * Finds the SVG module's file in a list of folders, loads it and keeps its entry function for
 * later calls. DeckModuleFolders supplies the list, which a test can replace as a whole, and
 * OpenDeckModule goes through it in order under a lock.
 */
#include "DeckModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

namespace {

const QString kModuleName = QStringLiteral("libtarlen_svgdeck.so");
QStringList foldersForTesting;

}  // namespace

void SetDeckModuleFoldersForTesting(const QStringList& folders) { foldersForTesting = folders; }

QStringList DeckModuleFolders(const QString& programFolder) {
    if (!foldersForTesting.isEmpty()) return foldersForTesting;
    return {programFolder,
            QDir::cleanPath(QDir(programFolder).filePath(TARLEN_MODULE_FROM_PROGRAM))};
}

// Only success is remembered: after it `folders` is ignored, while a failed call leaves the next
// one to search again. The first folder that has the file decides; if that file does not load,
// later folders are not tried. `error` must not be null.
OpenDeckFunction OpenDeckModule(const QStringList& folders, QString* error) {
    static QMutex mutex;
    static OpenDeckFunction open = nullptr;
    const QMutexLocker lock(&mutex);
    if (open) return open;
    QStringList tried;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(kModuleName);
        if (!QFileInfo(path).isFile()) {
            tried << QDir::toNativeSeparators(path);
            continue;
        }
        // Never unloaded: the decks it made live on in the caches.
        auto* library = new QLibrary(path);
        open = reinterpret_cast<OpenDeckFunction>(library->resolve(kOpenDeckSymbol));
        if (open) return open;
        *error = QCoreApplication::translate("Decks", "Модуль колод %1 не загружается: %2")
                     .arg(QDir::toNativeSeparators(path), library->errorString());
        delete library;
        return nullptr;
    }
    *error = QCoreApplication::translate("Decks", "Модуль колод не найден (искали: %1).")
                 .arg(tried.join(", "));
    return nullptr;
}
