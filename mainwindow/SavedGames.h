#pragma once
// Saved games on disk: the save and open dialogs, writing the game in
// progress whole, and loading one, checked, then replayed move by move with
// a progress bar while the commands that could disturb it are held.

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QProgressBar;
class QStatusBar;
class QWidget;

namespace tarlen {
class TEngine;
}

// What the player is told when a game is too long for the file `path` would
// be: a longer one would be written but never read back.
QString GameTooLongText(const QString& path);

class TSavedGames {
public:
    // The parts of the window a replay holds still and shows its progress in.
    struct Window {
        QWidget* parent = nullptr;  // of the file dialogs
        QStatusBar* statusBar = nullptr;
        QWidget* movesPanel = nullptr;  // the progress bar lies over the second panel
        QWidget* undosPanel = nullptr;
        QList<QWidget*> locked;  // the table and the toolbar
        QList<QAction*> held;    // commands that would deal, save, load or move cards
    };
    // `tell` shows the player a message.
    TSavedGames(tarlen::TEngine& engine, Window window, std::function<void(const QString&)> tell);

    // The save and open dialogs go through here when set, so tests can
    // answer them; an empty name is Cancel.
    using FileDialogHook = std::function<QString(bool save)>;
    void SetFileDialogHook(FileDialogHook hook) { fileDialog_ = std::move(hook); }
    // Where the save and load dialogs open: the folder of the file last
    // chosen, at first the player's documents folder (the home folder
    // without one).
    QString DialogFolder() const;

    void Save();
    void Load();
    bool Replaying() const { return progress_ != nullptr; }

private:
    QString AskGameFile(bool save);
    void Replay();

    tarlen::TEngine& engine_;
    Window window_;
    std::function<void(const QString&)> tell_;
    FileDialogHook fileDialog_;
    QString lastFolder_;  // of the game file last chosen, for this run of the game
    QProgressBar* progress_ = nullptr;
};
