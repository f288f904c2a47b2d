#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTranslator>

#include "MainWindow.h"
#include "QtTranslations.h"
#include "SettingsFile.h"
#include "TableScale.h"

int main(int argc, char** argv) {
    // Names the folders the game keeps its files in (~/.config/tarlen, ...);
    // set first, so the stored scale is read from there before Qt starts.
    QApplication::setApplicationName("tarlen");
    QApplication::setOrganizationName(QString());
    ApplyStoredScale(SettingsFile::DefaultPath());
    QApplication app(argc, argv);
    // The desktop's icon, drawn for each size, on every window and dialog.
    QIcon icon;
    for (const QFileInfo& size : QDir(":/icons").entryInfoList()) icon.addFile(size.filePath());
    QApplication::setWindowIcon(icon);
    QTranslator qtRussian;
    InstallQtTranslations(qtRussian);  // without them Qt's dialogs stay English
    TForm1 form;
    form.show();
    return app.exec();
}
