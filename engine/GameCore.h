#pragma once
// The game itself, with no port to the screen: the piles, the deal they came
// from, the history and the redo list, the counters, the score and the rules.
// One function plays, undoes or redoes a move on the piles and says what it
// changed; the presenter (TEngine) shows that to the cards and the window,
// while the saved-game and kept-game codecs, the solver and the tools play on
// the core alone.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Model.h"
#include "SaveGame.h"

namespace tarlen {

enum class MoveMode : uint8_t { Play = 1, Undo = 2, Redo = 3 };

using TPiles = std::array<TKarts, kPileCount>;
using TDealOrder = std::array<uint8_t, kCardCount>;

// The score of a won game with these counters: 3000, less the moves and five
// for each undo, and 1000 more for eight suits put out in a row.
int32_t GameScore(int32_t moveCount, int32_t undoCount, uint8_t suitRun);

// One move as MoveColumn is asked for it, in the direction it goes now: the
// cards of `FromPile` from `Start` up go onto `ToPile`. An undo names the
// recorded move's piles the other way round; a row deal names the stock for
// both and moves ten cards whatever `Start` says.
struct TMoveCall {
    int MoveType = 0;  // a TMoveType
    int ToPile = 0;
    int FromPile = 0;
    int Start = 0;
    MoveMode Mode = MoveMode::Play;
};

// Where a card lies: its pile and its index there.
struct TCardPlace {
    int Pile = 0;
    int Index = 0;
};

// What one move changed on the piles. A run or a suit: the top `Count` cards
// of `Call.ToPile`, from index `Start` on, came from `Call.FromPile`. A row
// deal: each column's top card came from the stock, or, undone, the stock's
// top ten came back from columns 10, 9, .. 1 in that order.
struct TChange {
    bool Done = false;  // false: the move does not fit the table, and nothing changed
    TMoveCall Call;
    int Count = 0;
    int Start = 0;
    int Turned = 0;  // the card the move turned over, 0 for none
    uint8_t TurnedTo = kBackShown;
    int SuitMoved = 0;  // the suit of a complete suit put out, or back by an undo
};

class TGameCore {
public:
    // --- the game as it stands ---
    const TPiles& Piles() const { return piles_; }
    const TDealOrder& DealOrder() const { return dealOrder_; }
    // Moves made in this game: always the length of the history.
    int32_t MoveCount() const { return static_cast<int32_t>(history_.size()); }
    int32_t UndoCount() const { return undoCount_; }
    uint8_t SuitRun() const { return suitRun_; }
    // The suits the game is dealt in: 1, 2 or 4.
    int Suits() const { return suits_; }
    const std::vector<TMoveItem>& History() const { return history_; }
    // Moves undone, or loaded, waiting for redo: the next one last.
    const std::vector<TMoveItem>& RedoList() const { return redoList_; }
    // Won: every column empty.
    bool CheckGame() const;
    // Where card `number` lies in a column; nothing when it lies in none.
    std::optional<TCardPlace> ColumnPlaceOf(int number) const;
    int32_t Score() const { return GameScore(MoveCount(), undoCount_, suitRun_); }

    // --- the rules ---
    static bool CanMove(int start, const TKarts& pile);
    static bool CanMoveUp(int start, const TKarts& pile);
    // Whether the run from `index` of `column` may be lifted (MayLift).
    bool MayLift(int column, int index) const;
    // Whether `move` can be carried out on the present table (played or
    // redone): piles in range, enough cards, a legal run and destination.
    bool CanCarryOut(const TMoveItem& move) const;
    // The piles the run from `index` of `column` may go onto, in the order a
    // drop tries them: empty suit slots for a complete suit, then columns.
    // None for a run that may not be lifted.
    std::vector<int> TargetPiles(int column, int index) const;
    // Where a double-click sends that run: a complete suit to a free slot,
    // else onto a card one higher of its own suit, else of any suit, else
    // into an empty column (a whole column stays put); nothing for nowhere.
    std::optional<int> BestPile(int column, int index) const;
    // The first complete suit on top of a column, with the first free slot
    // for it, as a move to play; nothing when there is none.
    std::optional<TMoveCall> SuitToPutOut() const;

    // --- a game begins ---
    // Deals `order` afresh in `suits` suits: the stock first, then one card
    // per column in turn; the last ten dealt are the columns' tops, the only
    // cards face up. A number out of 1..104 deals nothing (an order never
    // shuffled). The history, the redo list and the counters start empty.
    void Deal(const TDealOrder& order, int suits);
    // The pile the card dealt `i`-th (0..103) goes to.
    static int DealtPile(int i);
    // Deals the saved game and queues its moves for redo, the first move
    // last, so that one Redo per move replays it. False, and nothing
    // changed, when its deal is no permutation of 1..104.
    bool Load(const SavedGame& game);
    // Redoes at once every move Load queued; when every one fitted, `redo`
    // then waits for redo (the next one last) and the answer is true, else
    // nothing waits.
    bool ReplayLoaded(const std::vector<TMoveItem>& redo);
    // A game put back as it was left: Load, then ReplayLoaded.
    bool Resume(const SavedGame& game, const std::vector<TMoveItem>& redo);
    // Whether `piles` are a table: every card number in range and used once.
    static bool IsTable(const TPiles& piles);
    // A game in progress on a table drawn by hand: `piles` as they are, each
    // card's side as its record says, nothing in the history. False, and
    // nothing changed, when IsTable says no.
    bool SetUp(const TPiles& piles, int suits);

    // --- moves ---
    // Plays, undoes or redoes `call` on the piles as MoveColumn does: the
    // history, the redo list and the counters follow. A call that does not
    // fit the table (only a damaged record asks for one) changes nothing.
    TChange Move(const TMoveCall& call);
    // The last move made, undone; it waits for redo, and the undo counts.
    TChange Undo();
    // The move waiting last, redone; one that does not fit stays.
    TChange Redo();
    // Redoes every move waiting, up to one that does not fit; true when
    // none is left.
    bool RedoAll();

private:
    bool CallFits(const TMoveCall& call) const;
    bool MoveFits(int moveType, int fromPile, int toPile, int count) const;
    bool UndoFits(const TMoveCall& call) const;
    // The call carried out, its fit already checked.
    TChange Apply(const TMoveCall& call);
    void DealRow(bool undo);
    // How many cards of `column` lie below its face-up top run of cards.
    int FaceDownCount(int column) const;

    TPiles piles_;
    TDealOrder dealOrder_{};
    int32_t undoCount_ = 0;
    uint8_t suitRun_ = 0;
    int suits_ = kFourSuits;
    std::vector<TMoveItem> history_;
    std::vector<TMoveItem> redoList_;
};

}  // namespace tarlen
