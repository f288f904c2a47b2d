#pragma once
// The game kept over a restart, on disk: written whole after every change to
// the game and at closing, taken back at the next start, set aside with a
// message when it cannot be read.
//
// Each copy of the game running at once keeps its own: the first in
// tarlen-kept.SOL, a second in tarlen-kept-2.SOL, and so on, each claimed
// (a lock held while the window is open) so that no two copies write one
// file. A copy takes the first file no running copy holds that has a game
// in it, else the first free one, so every game left comes back in turn.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "FileLock.h"
#include "KeptGame.h"

class TKeptGameFile {
public:
    // `tell` shows the player a message.
    explicit TKeptGameFile(std::function<void(const QString&)> tell);
    ~TKeptGameFile();

    // The first copy's file in the user's data folder; tests point it elsewhere.
    static QString DefaultPath();
    void SetPath(const QString& path) { path_ = path; }
    // The file this copy keeps its game in (the first copy's until claimed).
    QString Path() const;
    // The files of every copy that may run at once.
    QStringList AllPaths() const;

    // Writes `kept` whole. A failure is told once, until a write succeeds.
    void Keep(const tarlen::KeptGame& kept);
    // Nothing to keep: the file goes.
    void Forget();
    // The game kept: nothing when there is none, or when it cannot be read,
    // in which case the file is set aside and the player told.
    std::optional<tarlen::KeptGame> Take();
    // The window closes: another copy may take this file from now on.
    void Release();

    // How many copies at once keep a game each; one more keeps none.
    static constexpr int kMostCopies = 8;

private:
    // Tells `message` once, until a write succeeds.
    void Failed(const QString& message);
    // Claims this copy's file; false when every one is held by another copy.
    bool Claim();
    QString SlotPath(int slot) const;
    // The kept game in the file at `path`, when there is one to read.
    static std::optional<tarlen::KeptGame> Read(const QString& path);

    std::function<void(const QString&)> tell_;
    QString path_;
    int slot_ = 0;  // the file claimed, 1 for the first copy's; 0 none yet
    std::unique_ptr<tarlen::FileLock> claim_;
    bool failureTold_ = false;
    bool noneLeftTold_ = false;
};
