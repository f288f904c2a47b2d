#pragma once
// The game kept over a restart and the statistics of games played, both
// following the engine's game events: the kept game is written after every
// change to the game and at closing and put back at the next start; a won
// game keeps nothing; a game left unfinished counts as lost.

#include <QString>
#include <functional>

#include "Engine.h"
#include "GameStatistics.h"
#include "KeptGameFile.h"

class QWidget;
class TSavedGames;

class TGameKeeper {
public:
    // `table` is told assistive tools' news of a game put back; `tell` shows
    // the player a message.
    TGameKeeper(tarlen::TEngine& engine, const TSavedGames& savedGames, QWidget* table,
                std::function<void(const QString&)> tell);

    TGameStatistics& Statistics() { return statistics_; }
    const TGameStatistics& Statistics() const { return statistics_; }
    TKeptGameFile& KeptFile() { return keptGame_; }

    // "Продолжать начатую игру": the game on the table is kept for the next
    // start. Told by the player (`chosen`), the choice holds from then on
    // even before the kept game was read.
    void SetResume(bool on, bool chosen);
    // A deal was laid out, a move made, undone or redone, or the game won.
    void GameChanged(tarlen::GameEvent event);
    // The game on the table is kept for the next start, or forgotten when
    // there is none to keep; nothing while a game is being put back or
    // replayed, or before the kept game was read.
    void Keep();
    // The game kept at the last closing goes back on the table, once.
    void Resume();
    // The solver played or looked into the game on the table: it is no
    // longer the player's, for the champions or the statistics, until the
    // next deal, and so it is kept, over a restart or a kill.
    void Disown();
    bool PlayersGame() const { return playersGame_; }
    // The window closes: the game goes on at the next start, or is left;
    // its file is free for another copy from then on.
    void Close();

private:
    tarlen::TEngine& engine_;
    const TSavedGames& savedGames_;
    QWidget* table_;
    TGameStatistics statistics_;
    TKeptGameFile keptGame_;
    bool resume_ = true;
    bool playersGame_ = true;
    bool resuming_ = false;  // a kept game is being put back
    // The kept game has been read (put back, or found damaged or missing):
    // until then the file is the player's last game, and nothing writes it.
    bool keptGameTaken_ = false;
};
