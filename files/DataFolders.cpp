#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList DataFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + '/' + QStringLiteral(TARLEN_DATA_FROM_PROGRAM))};
}

QString FindDataFile(const QString& bareName) {
    const QStringList folders = DataFolders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(bareName);
        if (QFileInfo::exists(path)) return path;
    }
    return QDir(folders.first()).filePath(bareName);
}

QString HelpPage() {
    // A language whose page is not there yet shows the English one, and
    // failing that the game's own Russian.
    const QString own =
        QCoreApplication::translate("DataFolders", "tarlen.html", "the help page's file name");
    for (const QString& page :
         {own, QStringLiteral("tarlen_en.html"), QStringLiteral("tarlen.html")})
        for (const QString& folder : DataFolders())
            if (QFileInfo::exists(QDir(folder).filePath(page))) return QDir(folder).filePath(page);
    return FindDataFile(own);  // none at all: the message names the page wanted
}
