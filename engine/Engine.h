#pragma once
// The engine: one table, its counters and history, and the game operations the
// main window runs. Its piles are the whole truth about the game; it tells the
// cards and the window what to show through the two ports and never reads the
// game back from them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CardPort.h"
#include "KeyCursor.h"
#include "Model.h"
#include "Options.h"
#include "SaveGame.h"
#include "TableLayout.h"
#include "WindowPort.h"

namespace tarlen {

enum class MoveMode : uint8_t { Play = 1, Undo = 2, Redo = 3 };

// The score of a won game with these counters: 3000, less the moves and five
// for each undo, and 1000 more for eight suits put out in a row.
int32_t GameScore(int32_t moveCount, int32_t undoCount, uint8_t suitRun);

// Height of the drag picture of an n-card run and the top of card i in it.
int RunPictureHeight(int n, int firstGap = 30, int gap = 2);
int RunPictureOffset(int i, int firstGap = 30, int gap = 2);

using TPiles = std::array<TKarts, kPileCount>;

class TEngine {
public:
    explicit TEngine(WindowPort& window);

    // --- the game as it stands ---
    const TPiles& Piles() const { return piles_; }
    const std::array<uint8_t, kCardCount>& DealOrder() const { return dealOrder_; }
    // Moves made in this game: always the length of the history.
    int32_t MoveCount() const { return static_cast<int32_t>(history_.size()); }
    int32_t UndoCount() const { return undoCount_; }
    uint8_t SuitRun() const { return suitRun_; }
    TDealMode DealMode() const { return dealMode_; }
    // The number that names the deal on the table; 0 for a loaded game.
    uint32_t DealNumber() const { return dealNumber_; }
    // The suits of the game on the table (1, 2 or 4), and those the next new
    // game is dealt in; a restart keeps the game's own.
    int Suits() const { return suits_; }
    int NextSuits() const { return nextSuits_; }
    void SetSuits(int suits) { nextSuits_ = ValidSuits(suits); }
    bool Closing() const { return closing_; }
    // No game in progress: before the first deal, after a win, while closing.
    bool NoGame() const { return noGame_; }
    uint16_t Rules() const { return rules_; }
    const std::vector<TMoveItem>& History() const { return history_; }
    const std::vector<TMoveItem>& RedoList() const { return redoList_; }
    const TMoveRecord& Drag() const { return drag_; }
    const TKeyCursor& Cursor() const { return cursor_; }
    const TTableLayout& Layout() const { return layout_; }
    TPoint SlotPos(int pile) const { return layout_.SlotPos(pile); }
    int StockX() const { return layout_.StockX(); }
    int StockY() const { return layout_.StockY(); }

    // --- what the window asks of the engine ---
    // The card saver ends if it runs; true when it ran, for commands that
    // then do nothing else.
    bool StopSaver();
    // The card saver starts; it runs until StopSaver.
    void StartSaver() { saverOff_ = false; }
    bool SaverRunning() const { return !saverOff_; }
    // The window shows for the first time: no game, nothing to undo or redo.
    void Open();
    // The table changed size: the card saver ends and every pile is placed anew.
    void RelayOut();
    // The window closes: no game, the card saver ends, the cards go away.
    void Close();
    // The player opens the champions table to look, not to enter a result.
    void BrowseChampions();
    void SetRules(uint16_t rules) { rules_ = rules; }
    // Complete suits go to their slots on their own after each move the
    // player makes, each as a move of its own.
    void SetAutoSuits(bool on) { autoSuits_ = on; }
    bool AutoSuits() const { return autoSuits_; }
    // The moves the player makes, undoes and redoes, a new deal and a run put
    // back are shown as glides (GlideTo, Flip); off, the cards jump and the
    // row deal steps as they always did. The table is the same either way.
    void SetAnimation(bool on) { animation_ = on; }
    bool Animation() const { return animation_; }
    // A column too long for the table closes up its spacing to end on it,
    // and wraps only when even that is not enough; off, it wraps as it
    // always did. The table is laid out again at once.
    void SetFitColumns(bool on);
    bool FitColumns() const { return fitColumns_; }
    // Nothing glides while a hold lives (a saved game is replayed).
    class GlideHold {
    public:
        explicit GlideHold(TEngine& engine) : engine_(engine) { ++engine_.glidesHeld_; }
        ~GlideHold() { --engine_.glidesHeld_; }
        GlideHold(const GlideHold&) = delete;
        GlideHold& operator=(const GlideHold&) = delete;

    private:
        TEngine& engine_;
    };
    // A run is held with the mouse. Commands that would change the table
    // under it (deal, restart, undo, redo, load, the stock, the card saver)
    // wait for the drop: they do nothing until the button is released. A run
    // lifted by keys has no button to wait for: those commands put it back.
    bool Dragging() const { return drag_.Count > 0 && IsColumn(drag_.FromPile) && !cursor_.Lifted; }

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
    static bool CanMove(int start, const TKarts& pile);
    static bool CanMoveUp(int start, const TKarts& pile);

    // --- dragging and moving ---
    // The mouse takes card `number`, whose corner is at (x, y).
    void MCard1BeginMove(int number, int x, int y);
    void MCard1InMove(int x, int y);
    void MCard1EndMove(int x, int y);
    void MoveColumn(int moveType, int toPile, int fromPile, int start, MoveMode mode);
    // Whether `move` can be carried out on the present table (played or
    // redone): piles in range, enough cards, a legal run and destination.
    bool CanCarryOut(const TMoveItem& move) const;
    // Where a double-click sends the run from `index` of `column`: a complete
    // suit to a free slot, else onto a card one higher of its own suit, else
    // of any suit, else into an empty column (a whole column stays put).
    std::optional<TDropTarget> BestPlace(int column, int index) const;
    // The double-click on card `number`: its run goes to its best place, by
    // the same move as a drop. False, and the commentary says so, when it
    // may go nowhere.
    bool AutoMove(int number);

    // --- score and end of game ---
    bool CheckGame() const;
    int32_t Score() const;

    // --- history ---
    void UndoMov();
    void RedoMov();
    // Redoes every move waiting, as one RedoMov after another would, but
    // shows the table once, at the end: the rest of a long replay at once.
    // Stops at a record that does not fit, as RedoMov does.
    void RedoAllAtOnce();
    void FormKeyPress(char32_t key);

    // The drop targets of the run from `index` up in column `column`, in the
    // order a drop tries them.
    std::vector<TDropTarget> FindTargets(int column, int index) const;

    // --- keyboard play ---
    // One key of keyboard play; false when it means nothing here, so the
    // window may give it to others. A held run goes down through the same
    // move as a mouse drop.
    bool CursorKeyPress(CursorKey key);
    // A digit: the mark goes to column 1..10, or a held run chooses that
    // column when it may go there.
    bool CursorToColumn(int column);
    // A mouse action: a held run goes back and the mark hides.
    void HideCursor();
    // A held run goes back where it was; nothing when none is held.
    void CancelLift();
    // The mark's frame: the run under it, or the place a held run would go.
    TRect CursorRect() const;
    // The place entry `target` of a held run's Drag.Targets would take.
    TRect TargetRect(int target) const;
    // The cards of `pile` from `from` up, or its empty place, in table pixels.
    TRect PileRect(int pile, int from = 0) const;

private:
    // --- cards ---
    CardPort* GetCard(int number) const;
    // Tells card `kart` the side it shows and whether it may be dragged.
    void ShowSide(const TKart& kart, bool movable) const;
    // Tells card `kart` the face it shows in this game's suits.
    void ShowFace(const TKart& kart) const;
    // Tells every card of the table its face, side and place anew.
    void ShowEveryCard();
    // Turns the top card of `pile` to `side`; it may be dragged face up.
    void TurnTop(TKarts& pile, CardSide side);

    // --- deal and layout ---
    void InitCard();
    void ShuffleDeck(uint32_t seed);
    void CardsOut();
    void ColodaPaint();
    void PlaceSingleRow(int pile, int from);
    // `seenAt`, when given, is where the cards go out of sight in a glide.
    void PlaceCardsFixD(int x, int y, TColumnSteps steps, int limit, const TKarts& pile,
                        bool vertical, bool wrappedOnly, int from, const TPoint* seenAt = nullptr);
    // How far apart the cards of column `column` lie now.
    TColumnSteps StepsOf(int column) const;
    // Card `number` lies at `at` from now on. Inside a move shown as glides
    // its picture glides to `seenAt` (where it goes out of sight, if it does).
    void PlaceCard(int number, TPoint at) { PlaceCard(number, at, at); }
    void PlaceCard(int number, TPoint at, TPoint seenAt);
    void DealRow(MoveMode mode);
    void ShowScore();
    // Every move waiting is redone on the piles alone, up to a record that
    // does not fit; ShowTable then shows the table they leave.
    void RedoQuietly();
    void ShowTable();

    // The run from `index` of `column` leaves the table as one picture at
    // (x, y); Drag gets its targets and the commentary their number.
    void LiftRun(int column, int index, int x, int y);
    // The held run goes onto `chosen`, or back where it was without one.
    void PutDown(const TDropTarget* chosen);
    void MoveCursorAlong(int step);
    void MoveCursorAcross(bool up);
    void ChooseTarget(int target);
    int FirstFaceUp(int column) const;
    // The table changed: the mark goes to the top card of its column.
    void CursorFollowsTable();
    void EndOfGame();
    // While one lives, placements glide if the player sees glides; the
    // order of a deal's cards is forgotten at its end.
    class GlideScope {
    public:
        explicit GlideScope(TEngine& engine);
        ~GlideScope();
        GlideScope(const GlideScope&) = delete;
        GlideScope& operator=(const GlideScope&) = delete;

    private:
        TEngine& engine_;
        bool was_;
    };
    void PutOutCompleteSuits();
    // Whether a MoveColumn call with these arguments fits the present table.
    bool CallFits(int moveType, int toPile, int fromPile, int start, MoveMode mode) const;
    bool MoveFits(int moveType, int fromPile, int toPile, int count) const;
    bool UndoFits(int moveType, int toPile, int fromPile, int start) const;

    WindowPort& window_;
    TPiles piles_;
    std::array<uint8_t, kCardCount> dealOrder_{};
    int32_t undoCount_ = 0;
    uint8_t suitRun_ = 0;
    TDealMode dealMode_ = TDealMode::NewGame;
    uint32_t dealNumber_ = 0;
    int suits_ = kFourSuits;
    int nextSuits_ = kFourSuits;
    // A number chosen for the next new game; 0 asks the window for one.
    uint32_t chosenNumber_ = 0;
    bool saverOff_ = false;  // false while the card saver runs, and at start
    bool closing_ = false;
    bool noGame_ = true;
    bool needLayout_ = false;
    uint16_t rules_ = kDefaultRules;
    bool autoSuits_ = false;
    bool animation_ = false;
    bool fitColumns_ = false;
    std::array<TColumnSteps, kPileCount> laidSteps_{};  // each column's, when last laid out
    int glidesHeld_ = 0;
    bool gliding_ = false;  // placements glide now
    // The order in which the cards of a deal set off, by card number.
    std::array<int, kCardCount + 1> glideOrder_{};
    // Moves change the piles only: the cards and the window hear nothing
    // until RedoAllAtOnce shows the table.
    bool quietRedo_ = false;
    std::vector<TMoveItem> history_;
    std::vector<TMoveItem> redoList_;
    TMoveRecord drag_;
    TKeyCursor cursor_;
    TTableLayout layout_;
};

}  // namespace tarlen
