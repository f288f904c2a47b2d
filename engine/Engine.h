#pragma once
// The engine: the presenter of the game core. It holds the one game core and
// the game's established operations the main window runs, and turns each
// change of the core into card-port and window-port calls: the table shown
// (TTableShow), the drag (TRunDrag), keyboard play (TKeyPlay) and the card
// saver's state. The core's piles are the whole truth about the game; the
// engine never reads the game back from the cards or the window.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "CardPort.h"
#include "GameCore.h"
#include "KeptGame.h"
#include "KeyCursor.h"
#include "KeyPlay.h"
#include "Model.h"
#include "Options.h"
#include "RunDrag.h"
#include "SaveGame.h"
#include "SaverState.h"
#include "TableLayout.h"
#include "TableShow.h"
#include "WindowPort.h"

namespace tarlen {

class TEngine {
public:
    explicit TEngine(WindowPort& window);
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    // --- the game as it stands ---
    const TGameCore& Core() const { return core_; }
    const TPiles& Piles() const { return core_.Piles(); }
    const TDealOrder& DealOrder() const { return core_.DealOrder(); }
    // Moves made in this game: always the length of the history.
    int32_t MoveCount() const { return core_.MoveCount(); }
    int32_t UndoCount() const { return core_.UndoCount(); }
    uint8_t SuitRun() const { return core_.SuitRun(); }
    TDealMode DealMode() const { return dealMode_; }
    // The number that names the deal on the table; 0 for a loaded game.
    uint32_t DealNumber() const { return dealNumber_; }
    // The suits of the game on the table (1, 2 or 4), and those the next new
    // game is dealt in; a restart keeps the game's own.
    int Suits() const { return core_.Suits(); }
    int NextSuits() const { return nextSuits_; }
    void SetSuits(int suits) { nextSuits_ = ValidSuits(suits); }
    bool Closing() const { return show_.Closing(); }
    // No game in progress: before the first deal, after a win, while closing.
    bool NoGame() const { return noGame_; }
    uint16_t Rules() const { return rules_; }
    const std::vector<TMoveItem>& History() const { return core_.History(); }
    const std::vector<TMoveItem>& RedoList() const { return core_.RedoList(); }
    // The run held by the mouse or the keys; zeros and no places for none.
    const TMoveRecord& Drag() const { return drag_.Record(); }
    TKeyCursor Cursor() const { return keys_.Cursor(); }
    const TTableLayout& Layout() const { return show_.Layout(); }
    TPoint SlotPos(int pile) const { return show_.SlotPos(pile); }
    int StockX() const { return show_.StockPos().x; }
    int StockY() const { return show_.StockPos().y; }

    // --- what the window asks of the engine ---
    // The card saver ends if it runs; true when it ran.
    bool StopSaver() { return saver_.Stop(); }
    // The card saver starts; it runs until StopSaver or a command.
    void StartSaver() { saver_.Start(); }
    bool SaverRunning() const { return saver_.Running(); }
    // The window shows for the first time: no game, nothing to undo or redo.
    void Open();
    // The table changed size: the card saver ends and every pile is placed anew.
    void RelayOut();
    // The window closes: no game, the card saver ends, the cards go away.
    void Close();
    // The player opens the champions table to look, not to enter a result.
    void BrowseChampions() { saver_.Stop(); }
    void SetRules(uint16_t rules) { rules_ = rules; }
    // Complete suits go to their slots on their own after each move the
    // player makes, each as a move of its own.
    void SetAutoSuits(bool on) { autoSuits_ = on; }
    bool AutoSuits() const { return autoSuits_; }
    // The moves the player makes, undoes and redoes, a new deal and a run put
    // back are shown as glides (GlideTo, Flip); off, the cards jump and the
    // row deal steps as they always did. The table is the same either way.
    void SetAnimation(bool on) { show_.SetAnimation(on); }
    bool Animation() const { return show_.Animation(); }
    // A column too long for the table closes up its spacing to end on it,
    // and wraps only when even that is not enough; off, it wraps as it
    // always did. The table is laid out again at once.
    void SetFitColumns(bool on);
    bool FitColumns() const { return show_.FitColumns(); }
    // Nothing glides while a hold lives (a saved game is replayed).
    class GlideHold {
    public:
        explicit GlideHold(TEngine& engine) : hold_(engine.show_) {}

    private:
        TTableShow::GlideHold hold_;
    };
    // A run is held with the mouse. Commands that would change the table
    // under it (deal, restart, undo, redo, load, the stock, the card saver)
    // wait for the drop: they do nothing until the button is released. A run
    // lifted by keys has no button to wait for: those commands put it back.
    bool Dragging() const { return drag_.ByMouse(); }

    // --- deal ---
    // A new game or a restart; a loaded game comes from LoadGame alone.
    void Button2Click(TDealMode mode);
    // A new game of deal `number` (kFirstDealNumber..kLastDealNumber; any
    // other gets a random one), asked for as the new-game command asks.
    void DealNumbered(uint32_t number);
    // Deals the saved game and queues its moves for redo, the first move
    // last, so that one RedoMov per move replays it. False, and nothing
    // changed, while the card saver runs.
    bool LoadGame(const SavedGame& game);
    // Puts a game back as it was left: the saved game replayed at once on the
    // piles and the table shown once, the moves undone then waiting for redo
    // (`redo`, the next one last), and the number of its deal (0 for none).
    // False, and nothing changed, while the card saver runs. A redo record
    // that does not fit is never carried out, as with any redo. A game put
    // back already won is shown as it ended and waits for FinishWonGame.
    bool ResumeGame(const SavedGame& game, const std::vector<TMoveItem>& redo, uint32_t dealNumber);
    // A game put back already won ends as a win does (the card saver, then
    // the champions table); nothing for any other table.
    void FinishWonGame();
    // A game in progress on a table drawn by hand: `piles` as they are, each
    // card's side in its record, nothing dealt, nothing in the history. For
    // tests, benchmarks and tools that start from a given table. False, and
    // nothing changed, when a card number is out of range or used twice.
    bool SetUpTable(const TPiles& piles, int suits = kFourSuits);
    // The stock's click: deals a row.
    void Card1Click();

    // --- rules ---
    static bool CanMove(int start, const TKarts& pile) { return TGameCore::CanMove(start, pile); }
    static bool CanMoveUp(int start, const TKarts& pile) {
        return TGameCore::CanMoveUp(start, pile);
    }

    // --- dragging and moving ---
    // The mouse takes card `number`, whose corner is at (x, y); it lifts its
    // run only when the rules let it be lifted.
    void MCard1BeginMove(int number, int x, int y);
    void MCard1InMove(int x, int y);
    void MCard1EndMove(int x, int y);
    // Plays, undoes or redoes one move and shows it; false, and nothing
    // changed, for a call that does not fit the table.
    bool MoveColumn(int moveType, int toPile, int fromPile, int start, MoveMode mode);
    // Whether `move` can be carried out on the present table (played or
    // redone): piles in range, enough cards, a legal run and destination.
    bool CanCarryOut(const TMoveItem& move) const { return core_.CanCarryOut(move); }
    // Where a double-click sends the run from `index` of `column`: a complete
    // suit to a free slot, else onto a card one higher of its own suit, else
    // of any suit, else into an empty column (a whole column stays put).
    std::optional<TDropTarget> BestPlace(int column, int index) const;
    // The double-click on card `number`: its run goes to its best place, by
    // the same move as a drop. False, and the commentary says so, when it
    // may go nowhere.
    bool AutoMove(int number);

    // --- score and end of game ---
    bool CheckGame() const { return core_.CheckGame(); }
    int32_t Score() const { return core_.Score(); }

    // --- history ---
    void UndoMov();
    void RedoMov();
    // Redoes every move waiting, as one RedoMov after another would, but
    // shows the table once, at the end: the rest of a long replay at once.
    // Stops at a record that does not fit, as RedoMov does.
    void RedoAllAtOnce();
    // The window hears whether Undo and Redo may run: after every change,
    // and again for a window that held its commands for a while.
    void TellCommands();
    // A key: while the card saver runs it only ends the saver; else U undoes
    // and R redoes, whatever the case, as the engine alone decides.
    void FormKeyPress(char32_t key);

    // The drop targets of the run from `index` up in column `column`, in the
    // order a drop tries them; none for a run that may not be lifted.
    std::vector<TDropTarget> FindTargets(int column, int index) const;

    // --- keyboard play ---
    // One key of keyboard play; false when it means nothing here, so the
    // window may give it to others. A held run goes down through the same
    // move as a mouse drop.
    bool CursorKeyPress(CursorKey key) { return keys_.KeyPress(key); }
    // A digit: the mark goes to column 1..10, or a held run chooses that
    // column when it may go there.
    bool CursorToColumn(int column) { return keys_.ToColumn(column); }
    // A mouse action: a held run goes back and the mark hides.
    void HideCursor() { keys_.Hide(); }
    // A held run goes back where it was; nothing when none is held.
    void CancelLift();
    // The mark's frame: the run under it, or the place a held run would go.
    TRect CursorRect() const { return keys_.CursorRect(); }
    // The place entry `target` of a held run's Drag.Targets would take.
    TRect TargetRect(int target) const { return keys_.TargetRect(target); }
    // The cards of `pile` from `from` up, or its empty place, in table pixels.
    TRect PileRect(int pile, int from = 0) const { return show_.PileRect(pile, from); }

private:
    friend class TKeyPlay;

    // Every command of the player's runs through here: while the card saver
    // runs, the command only ends it.
    template <class Work>
    void RunCommand(Work&& work) {
        if (!saver_.Stop()) work();
    }
    // Starts a deal as DealMode says; a loaded game brings its own.
    void InitCard(const SavedGame* loaded = nullptr);
    // Lays the table out when it changed size, places every pile, and the
    // mark follows.
    void ColodaPaint();
    // Shows what one move changed, and all that follows a move: the
    // counters, the commands, the mark, the window's events, the end of the
    // game and the suits that go out on their own. False for a move that
    // did not fit.
    bool ShowMove(const TChange& change);
    // A run or a suit moved, as `change` says.
    void ShowRunMoved(const TChange& change);
    // A row dealt, undone or redone.
    void DealRow(MoveMode mode);
    void ShowScore();
    // The table as it now stands, every card told anew, once.
    void ShowTable();
    // The drop target that `pile` offers: a slot's place, an empty column's,
    // or its top card's corner.
    TDropTarget TargetAt(int pile) const;
    // The run from `index` of `column` leaves the table as one picture at
    // (x, y), held `by` the mouse or the keys; Drag gets its places and the
    // commentary their number. False, and nothing held, for a run the rules
    // do not let be lifted.
    bool LiftRun(int column, int index, int x, int y, DragState by);
    // The held run goes onto `chosen`, or back where it was without one.
    void PutDown(std::optional<TDropTarget> chosen);
    void PutOutCompleteSuits();
    void EndOfGame();

    WindowPort& window_;
    TGameCore core_;
    TTableShow show_;
    TRunDrag drag_;
    TSaverState saver_;
    TKeyPlay keys_;
    TDealMode dealMode_ = TDealMode::NewGame;
    uint32_t dealNumber_ = 0;
    int nextSuits_ = kFourSuits;
    // A number chosen for the next new game; 0 asks the window for one.
    uint32_t chosenNumber_ = 0;
    bool noGame_ = true;
    uint16_t rules_ = kDefaultRules;
    bool autoSuits_ = false;
};

// The engine's game as a saved game holds it, and as it would be kept.
SavedGame SavedGameOf(const TEngine& engine);
KeptGame KeptGameOf(const TEngine& engine, KeptCount count);

// Replays the moves TEngine::LoadGame queued: `beforeMove(i)` runs before
// move i (progress, pending events); a window that closes stops the replay
// there.
void ReplaySavedGame(TEngine& engine, const std::function<void(int)>& beforeMove = {});

}  // namespace tarlen
