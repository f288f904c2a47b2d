#include "SavedGames.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <cerrno>
#include <optional>
#include <span>
#include <utility>

#include "Engine.h"
#include "SaveGame.h"
#include "WholeFile.h"

namespace {

// The engine's own words for a damaged saved game, which its tool prints
// too. They read the same in every language the game speaks, so no
// translation lists them.
QString ReadError() {
    return QCoreApplication::translate("TSavedGames", tarlen::kSavedGameError.data());
}
const QString kDefaultExtension = "SOL";
constexpr auto kLargestSavedGame = static_cast<qint64>(tarlen::kLargestSavedGame);

QString WithReason(const QString& message, const QString& reason) {
    return reason.isEmpty() ? message : message + "\n" + reason;
}

// Watches the window while a replay runs: the first key or click on it asks
// for the rest at once, and goes no further. It listens to the whole
// application, for the table and the toolbar are disabled meanwhile and would
// not see a click themselves.
class FinishOnInput : public QObject {
public:
    explicit FinishOnInput(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FinishOnInput() override { Stop(); }
    bool Asked() const { return asked_; }
    // Input goes where it goes again: a won game's card saver needs its click.
    void Stop() { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        const bool ours = window_ && ((widget && widget->window() == window_) ||
                                      watched == window_->windowHandle());
        if (!ours) return false;
        asked_ = true;
        return true;
    }

private:
    QPointer<QWidget> window_;
    bool asked_ = false;
};

template <class F>
struct AtScopeExit {
    F run;
    ~AtScopeExit() { run(); }
};
template <class F>
AtScopeExit(F) -> AtScopeExit<F>;

}  // namespace

TSavedGames::TSavedGames(tarlen::TEngine& engine, Window window,
                         std::function<void(const QString&)> tell)
    : engine_(engine), window_(std::move(window)), tell_(std::move(tell)) {}

QString TSavedGames::AskGameFile(bool save) {
    QString name;
    if (fileDialog_) {
        name = fileDialog_(save);
    } else {
        QFileDialog dialog(
            window_.parent,
            save ? QCoreApplication::translate("TSavedGames", "Save current game")
                 : QCoreApplication::translate("TSavedGames", "Open saved game"),
            DialogFolder(),
            save ? QCoreApplication::translate("TSavedGames", "Tarlen solitare (*.SOL)")
                 : QCoreApplication::translate("TSavedGames", "Tarlen Solitare (*.SOL)"));
        dialog.setObjectName(save ? "SD1" : "OD1");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(kDefaultExtension);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        name = dialog.selectedFiles().constFirst();
    }
    // A name typed without an extension gets the game's own.
    if (!name.isEmpty() && !QFileInfo(name).fileName().contains('.'))
        name += "." + kDefaultExtension;
    if (!name.isEmpty()) lastFolder_ = QFileInfo(name).absolutePath();
    return name;
}

QString TSavedGames::DialogFolder() const {
    // The folder last used, while it is there; at first the player's
    // documents, never the program's own folder, which an installed game
    // may not write.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString GameTooLongText(const QString& path) {
    return tarlen::WriteFailedText(
        path,
        QCoreApplication::translate("TSavedGames", "В файл партии помещается не больше %1 ходов.")
            .arg(tarlen::kMostSavedMoves));
}

void TSavedGames::Save() {
    if (engine_.StopSaver()) return;          // the command only ends the card saver
    if (Replaying()) return;                  // a loaded game is still being replayed
    if (engine_.DealOrder()[0] == 0) return;  // nothing dealt yet, nothing to keep
    const QString name = AskGameFile(true);
    if (name.isEmpty()) return;

    const tarlen::SavedGame game = tarlen::SavedGameOf(engine_);
    if (!tarlen::FitsSavedGame(game)) {
        tell_(GameTooLongText(name));
        return;
    }
    const std::vector<uint8_t> bytes = tarlen::EncodeSavedGame(game);
    const QString error =
        tarlen::WriteWholeFile(name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<qsizetype>(bytes.size())));
    if (!error.isEmpty()) tell_(tarlen::WriteFailedText(name, error));
}

void TSavedGames::Load() {
    if (engine_.StopSaver()) return;
    engine_.CancelLift();
    if (Replaying() || engine_.Dragging()) return;
    const QString name = AskGameFile(false);
    if (name.isEmpty()) return;

    // Only a plain file: a pipe or a device could block or never end.
    const tarlen::FileRead file = tarlen::ReadWholeFile(name, kLargestSavedGame);
    if (file.Status == tarlen::FileRead::Missing || file.Status == tarlen::FileRead::Unreadable) {
        tell_(WithReason(ReadError(), file.Status == tarlen::FileRead::Missing
                                          ? qt_error_string(ENOENT)
                                          : file.Error));
        return;
    }
    const QByteArray& data = file.Bytes;

    std::optional<tarlen::SavedGame> game;
    if (file.Status == tarlen::FileRead::Read)
        game = tarlen::ReadSavedGame(std::span(reinterpret_cast<const uint8_t*>(data.constData()),
                                               static_cast<size_t>(data.size())));
    if (!game) {
        tell_(ReadError());
        return;
    }
    if (engine_.LoadGame(*game)) Replay();
}

void TSavedGames::Replay() {
    const int moves = static_cast<int>(engine_.RedoList().size());
    if (moves == 0) return;

    // The commands that would deal, save, load or move cards under a running
    // replay stay disabled until it ends.
    const QList<QAction*>& held = window_.held;
    QList<bool> heldWasEnabled;
    for (QAction* a : held) heldWasEnabled << a->isEnabled();
    QStatusBar* bar = window_.statusBar;
    progress_ = new QProgressBar(bar);
    progress_->setObjectName("ProgressBar1");
    progress_->setTextVisible(false);
    progress_->setGeometry(window_.movesPanel->width() + 4, 4, window_.undosPanel->width() - 6,
                           bar->height() - 6);
    progress_->setRange(0, moves - 1);
    for (QWidget* part : window_.locked) part->setEnabled(false);
    progress_->show();

    bool locked = true;
    const auto unlock = [&] {
        if (!std::exchange(locked, false)) return;
        for (QWidget* part : window_.locked) part->setEnabled(true);
        for (qsizetype i = 0; i < held.size(); ++i) held[i]->setEnabled(heldWasEnabled[i]);
    };
    // Undone also when the replay ends early, so the window never stays locked.
    const AtScopeExit restore{[&] {
        delete progress_;
        progress_ = nullptr;
        unlock();
        // The hold put back what undo and redo were before the replay; the
        // engine says what they are now.
        engine_.TellCommands();
    }};
    FinishOnInput watch(window_.parent);
    bool finished = false;
    tarlen::ReplaySavedGame(engine_, [&](int i) {
        if (finished) return;  // the rest went at once
        // Each replayed move enables undo again; hold everything once more
        // before the player's events run.
        for (QAction* a : held) a->setEnabled(false);
        progress_->setValue(i);
        QCoreApplication::processEvents();
        // No player's event runs between here and the end of the replay but
        // for a won game's card saver and champions table, which need the
        // table and the commands as usual.
        const bool last = i == moves - 1;
        if (last || (watch.Asked() && !engine_.Closing())) {
            unlock();
            watch.Stop();
        }
        if (!watch.Asked() || last || engine_.Closing()) return;
        finished = true;
        progress_->hide();
        engine_.RedoAllAtOnce();
    });
}
