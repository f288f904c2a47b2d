#pragma once
// The game kept over a restart, on disk: written whole after every change to
// the game and at closing, taken back at the next start, set aside with a
// message when it cannot be read.

#include <QString>
#include <functional>
#include <optional>

#include "KeptGame.h"

class TKeptGameFile {
public:
    // `tell` shows the player a message.
    explicit TKeptGameFile(std::function<void(const QString&)> tell);

    // The file in the user's data folder; tests point it elsewhere.
    static QString DefaultPath();
    void SetPath(const QString& path) { path_ = path; }
    const QString& Path() const { return path_; }

    // Writes `kept` whole. A failure is told once, until a write succeeds.
    void Keep(const tarlen::KeptGame& kept);
    // Nothing to keep: the file goes.
    void Forget();
    // The game kept: nothing when there is none, or when it cannot be read,
    // in which case the file is set aside and the player told.
    std::optional<tarlen::KeptGame> Take();

private:
    // Tells `message` once, until a write succeeds.
    void Failed(const QString& message);

    std::function<void(const QString&)> tell_;
    QString path_;
    bool failureTold_ = false;
};
