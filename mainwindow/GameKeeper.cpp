#include "GameKeeper.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "SavedGames.h"
#include "TableAccessible.h"

TGameKeeper::TGameKeeper(tarlen::TEngine& engine, const TSavedGames& savedGames, QWidget* table,
                         std::function<void(const QString&)> tell)
    : engine_(engine), savedGames_(savedGames), table_(table), statistics_(tell), keptGame_(tell) {}

void TGameKeeper::SetResume(bool on, bool chosen) {
    resume_ = on;
    if (!chosen) return;
    keptGameTaken_ = true;  // the player's choice, from now on
    if (on)
        Keep();
    else
        keptGame_.Forget();
}

void TGameKeeper::GameChanged(tarlen::GameEvent event) {
    // A won game keeps nothing, though the table is still shown as it ended.
    // It goes before the win is counted: a kept game found won at the next
    // start is then one whose win was never counted.
    if (event == tarlen::GameEvent::Won && keptGameTaken_) keptGame_.Forget();
    switch (event) {
        case tarlen::GameEvent::Dealt: {
            // A restart deals the same cards again, which the computer has
            // turned over or the analysis has seen: that game stays not the
            // player's.
            const bool seen = !playersGame_ && engine_.DealMode() == tarlen::TDealMode::Restart;
            playersGame_ = true;
            statistics_.Dealt(engine_.DealMode() != tarlen::TDealMode::Loaded, engine_.Suits());
            if (seen) Disown();
            break;
        }
        case tarlen::GameEvent::Moved:
            statistics_.Moved();
            break;
        case tarlen::GameEvent::Won:
            statistics_.Won();
            break;
        case tarlen::GameEvent::Undone:
        case tarlen::GameEvent::Redone:
            break;
    }
    if (event != tarlen::GameEvent::Won) Keep();
}

void TGameKeeper::Keep() {
    // A replay writes once, at its end; a game put back is already kept.
    if (resuming_ || !keptGameTaken_ || !resume_ || savedGames_.Replaying()) return;
    if (engine_.NoGame())
        keptGame_.Forget();
    else
        keptGame_.Keep(tarlen::KeptGameOf(
            engine_, playersGame_ ? statistics_.Count() : tarlen::KeptCount::Disowned));
}

void TGameKeeper::Disown() {
    if (!std::exchange(playersGame_, false)) return;
    statistics_.Disown();
    Keep();  // kept as a game that no longer counts
}

void TGameKeeper::Resume() {
    if (std::exchange(keptGameTaken_, true) || !resume_ || !engine_.NoGame()) return;
    const std::optional<tarlen::KeptGame> kept = keptGame_.Take();
    if (!kept) return;
    resuming_ = true;
    const bool resumed = engine_.ResumeGame(kept->Game, kept->Redo, kept->DealNumber);
    resuming_ = false;
    if (!resumed) return;
    playersGame_ = kept->Count != tarlen::KeptCount::Disowned;
    statistics_.Resume(kept->Count, engine_.Suits());
    AnnounceTable(table_, false);
    // A game left at its winning move (the program ended before the win was
    // told) is won now, from the window's own loop: the card saver runs
    // until a click, which no start may wait for.
    if (engine_.CheckGame()) QTimer::singleShot(0, table_, [this] { engine_.FinishWonGame(); });
}

void TGameKeeper::Close() {
    // A game kept for the next start goes on there; one that is not is lost.
    // Closed before the kept game was read, the window leaves it be.
    if (resume_ && !engine_.NoGame()) {
        Keep();
    } else {
        statistics_.Leave();
        if (keptGameTaken_) keptGame_.Forget();
    }
    keptGame_.Release();
}
