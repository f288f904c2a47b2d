#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include "AfterFirstFrame.h"
#include "GameKeeper.h"
#include "GameLanguage.h"
#include "MainWindow.h"
#include "PlayerFolders.h"
#include "PlayerOptions.h"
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

// A logout ends the game by SIGTERM or SIGHUP (a terminal's Ctrl+C by
// SIGINT): the handler only writes a byte here, and the window closes from
// the event loop, as its own close button closes it.
int endSignals[2] = {-1, -1};

void EndSignalArrived(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endSignals[1], &byte, 1);
}

// Dialogs can nest, and each ends in its own loop: the innermost is closed
// (a champion's name being typed is written then), and the next turn of the
// loop goes on from there; the main window closes last. Far more turns than
// any nesting of dialogs, should one keep coming back.
constexpr int kMostEndingTurns = 50;

void EndAsACloseDoes(TForm1& form, int turn) {
    QWidget* open = QApplication::activePopupWidget();
    if (open == nullptr) open = QApplication::activeModalWidget();
    if (open != nullptr && turn < kMostEndingTurns) {
        open->close();
        if (open->isVisible()) open->hide();
        QTimer::singleShot(0, &form, [&form, turn] { EndAsACloseDoes(form, turn + 1); });
        return;
    }
    form.close();
    QCoreApplication::quit();
}

void EndOnSignals(TForm1& form) {
    if (::pipe2(endSignals, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(endSignals[0], QSocketNotifier::Read, &form);
    QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form, notifier] {
        char bytes[16];
        while (::read(endSignals[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);  // a second signal changes nothing
        EndAsACloseDoes(form, 0);
    });
    struct sigaction action = {};
    action.sa_handler = EndSignalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

// When the X server goes away, Qt's xcb platform says "The X11 connection
// broke" and ends the program with exit(1) from inside its event loop, no
// window closed. Just before, in that message, the game writes its files as
// a close writes them; nothing is drawn or asked any more.
TForm1* formOnDisplay = nullptr;
QtMessageHandler qtMessages = nullptr;

void DisplayGoneWatch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qtMessages) qtMessages(type, context, text);
    static bool written = false;
    if (written || formOnDisplay == nullptr ||
        !text.startsWith(QLatin1String("The X11 connection broke")) ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    written = true;
    formOnDisplay->SetMessageHook([](const QString&) {});  // no one could read it
    formOnDisplay->Keeper().Close();
    formOnDisplay->Options().Write();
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
    EndOnSignals(form);
    formOnDisplay = &form;
    qtMessages = qInstallMessageHandler(DisplayGoneWatch);
    form.show();
    if (tarlen::PlayerFoldersLastThisRunOnly())
        QTimer::singleShot(0, &form, [&form] {
            form.ShowMessage(QCoreApplication::translate(
                "Files",
                "Домашняя папка не найдена: настройки, результаты и начатая партия "
                "сохранятся только до выхода из игры."));
        });
    // Neither shows in the first frame, and the icon's largest sizes cost more
    // than the table: the window manager takes the icon a moment later. A box
    // shown before the frame has only an OK button, which Qt's Russian keeps.
    const AfterFirstFrame rest(form.windowHandle(), [&language] {
        SetProgramIcon();
        language.InstallQt();  // Qt's own dialogs in the game's language
    });
    const int status = app.exec();
    formOnDisplay = nullptr;
    return status;
}
