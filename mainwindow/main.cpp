#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include "AfterFirstFrame.h"
#include "GameLanguage.h"
#include "MainWindow.h"
#include "SettingsFile.h"
#include "TableScale.h"

namespace {

// Window managers ask for no larger window icon; the desktop takes the
// larger ones from the icon theme, and each would cost megabytes decoded.
constexpr int kLargestWindowIcon = 256;

// The desktop's icon, drawn for each size, on every window and dialog.
void SetProgramIcon() {
    QIcon icon;
    for (const QFileInfo& size : QDir(":/icons").entryInfoList())
        if (size.baseName().toInt() <= kLargestWindowIcon) icon.addFile(size.filePath());
    QApplication::setWindowIcon(icon);
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write past it would end the game by this
    // signal, the settings unsaved and nothing said; ignored, the write fails
    // and the player is told, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Names the folders the game keeps its files in (~/.config/tarlen, ...);
    // set first, so the stored scale is read from there before Qt starts.
    QApplication::setApplicationName("tarlen");
    QApplication::setOrganizationName(QString());
    const TSettings stored = SettingsFile(SettingsFile::DefaultPath()).Read();
    const int32_t scale = ApplyStoredScale(stored, argc, argv);
    QApplication app(argc, argv);
    // The game's texts are made with its window, so its language comes first.
    GameTranslators language(ChooseLanguage(stored.Language, QLocale::system().uiLanguages()));
    TForm1 form;
    form.SetScaleInEffect(scale);
    form.show();
    // Neither shows in the first frame, and the icon's largest sizes cost more
    // than the table: the window manager takes the icon a moment later. A box
    // shown before the frame has only an OK button, which Qt's Russian keeps.
    const AfterFirstFrame rest(form.windowHandle(), [&language] {
        SetProgramIcon();
        language.InstallQt();  // Qt's own dialogs in the game's language
    });
    return app.exec();
}
