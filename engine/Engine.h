#pragma once
// The engine: one table, its counters and history, and the game operations the
// main window runs. It reaches cards and window only through the two ports.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CardPort.h"
#include "KeyCursor.h"
#include "Model.h"
#include "Options.h"
#include "WindowPort.h"

namespace tarlen {

enum class MoveMode : uint8_t { Play = 1, Undo = 2, Redo = 3 };

// Height of the drag picture of an n-card run and the top of card i in it.
int RunPictureHeight(int n, int firstGap = 30, int gap = 2);
int RunPictureOffset(int i, int firstGap = 30, int gap = 2);

class TEngine {
public:
    explicit TEngine(WindowPort& window);

    // --- state (one instance, all zero at start) ---
    std::array<TKarts, kPileCount> Piles;
    std::array<uint8_t, kCardCount> DealOrder{};
    int32_t MoveCount = 0;
    int32_t UndoCount = 0;
    uint8_t SuitRun = 0;
    uint8_t DealMode = 0;
    // The number that names the deal on the table; 0 for a loaded game.
    uint32_t DealNumber = 0;
    bool SaverOff = false;
    bool Closing = false;
    bool NoGame = true;
    bool NeedLayout = false;
    bool ViewOnly = true;
    uint16_t Rules = kDefaultRules;
    std::vector<TMoveItem> History;
    std::vector<TMoveItem> RedoList;
    TMoveRecord Drag;
    TKeyCursor Cursor;
    std::array<TPoint, kPileCount> SlotPos{};  // index 1..18 used
    int32_t StockX = 0;
    int32_t StockY = 0;

    // --- what the window asks of the engine ---
    // The card saver ends if it runs; true when it ran, for commands that
    // then do nothing else.
    bool StopSaver();
    // The card saver starts; it runs until StopSaver.
    void StartSaver() { SaverOff = false; }
    bool SaverRunning() const { return !SaverOff; }
    // The window shows for the first time: no game, nothing to undo or redo.
    void Open();
    // The table changed size: the card saver ends and every pile is placed anew.
    void RelayOut();
    // The window closes: no game, the card saver ends, the cards go away.
    void Close();
    // The player opens the champions table to look, not to enter a result.
    void BrowseChampions();
    void SetRules(uint16_t rules) { Rules = rules; }
    // A run is held with the mouse. Commands that would change the table
    // under it (deal, restart, undo, redo, load, the stock, the card saver)
    // wait for the drop: they do nothing until the button is released. A run
    // lifted by keys has no button to wait for: those commands put it back.
    bool Dragging() const {
        return Drag.Count > 0 && Drag.FromPile >= kFirstColumn && Drag.FromPile <= kLastColumn &&
               !Cursor.Lifted;
    }

    // --- cards ---
    CardPort* GetCard(int number) const;
    CardPort* LastCard(const TKarts& pile) const;
    void ArrAdd(CardPort* card, TKarts& pile) const;

    // --- deal and layout ---
    void Button2Click(int tag);  // new game (0) or restart (1)
    // The status panel text of a numbered deal.
    static std::string DealNumberText(uint32_t number);
    void InitCard();
    // A numbered deal or a test gives a seed; play seeds from the clock.
    void ShuffleDeck(std::optional<uint32_t> seed = std::nullopt);
    void CardsOut();
    void ColodaPaint();
    void PlaceSingleRow(int pile, int from);
    void PlaceCardsFixD(int x, int y, int step, int limit, const TKarts& pile, bool vertical,
                        bool wrappedOnly, int from);
    void Card1Click();
    // The window closes: its card controls go away.
    void AllCardFree();

    // --- rules ---
    static bool CanMove(int start, const TKarts& pile);
    static bool CanMoveUp(int start, const TKarts& pile);

    // --- dragging and moving ---
    void MCard1BeginMove(CardPort* card, int x, int y);
    void MCard1InMove(CardPort* card, int x, int y);
    void MCard1EndMove(CardPort* card, int x, int y);
    void MoveColumn(int moveType, int toPile, int fromPile, int start, MoveMode mode);
    // Whether `move` can be carried out on the present table (played or
    // redone): piles in range, enough cards, a legal run and destination.
    bool CanCarryOut(const TMoveItem& move) const;

    // --- score and end of game ---
    void ShowScore();
    bool CheckGame() const;
    int32_t Score() const;

    // --- history ---
    void UndoMov();
    void RedoMov();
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
    // The cards of `pile` from `from` up, or its empty place, in table pixels.
    TRect PileRect(int pile, int from = 0) const;

private:
    void DealRow(MoveMode mode);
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
    // Whether a MoveColumn call with these arguments fits the present table.
    bool CallFits(int moveType, int toPile, int fromPile, int start, MoveMode mode) const;
    bool MoveFits(int moveType, int fromPile, int toPile, int count) const;
    bool UndoFits(int moveType, int toPile, int fromPile, int start) const;

    WindowPort& window_;
};

}  // namespace tarlen
