#pragma once
// What the engine needs of the main window. TForm1 implements it; tests use a
// recorder. Every call returns only when its effect is visible (or recorded).

#include <cstdint>
#include <string>
#include <vector>

namespace tarlen {

class CardPort;

// What happened to the game, for the window's statistics and the game it keeps.
enum class GameEvent { Dealt, Moved, Undone, Redone, Won };

// Commands whose enabled state the engine drives; each is one command of the
// window, offered in the menu and on the toolbar alike.
enum class Command {
    Restart,  // N18, TB1
    Save,     // Sv, TB5
    Load,     // Ld, TB6
    Undo,     // Undo1, TB2
    Redo,     // Redo1, TB3
};

// The commentary line's codes. A lifted run shows the number of places it
// may go to (1 and up); a code above kSpeechDealt leaves the line as it is.
constexpr int kSpeechClear = 0;
constexpr int kSpeechNowhere = 21;  // the lifted run can go nowhere
constexpr int kSpeechDealt = 22;    // a new deal is on the table

class WindowPort {
public:
    virtual ~WindowPort() = default;

    // The control of card `number`, or nullptr when there is none (0, 105,
    // after the controls were freed, or a table without a screen).
    virtual CardPort* GetCard(int number) = 0;
    // Frees the 104 card controls (the window closes); GetCard gives nullptr
    // for every number afterwards.
    virtual void FreeCards() = 0;

    // The table panel's current size in pixels.
    virtual int TableWidth() const = 0;
    virtual int TableHeight() const = 0;

    // Status bar: the move and undo counters, the number of the deal on the
    // table (0: none, and its panel is empty) with its suits, the panels'
    // widths and the bar's own width. The window words them in the player's
    // language.
    virtual void ShowCounters(int32_t moves, int32_t undos) = 0;
    virtual void ShowDeal(uint32_t number, int suits) = 0;
    virtual void SetStatusPanelWidth(int panel, int width) = 0;
    virtual int StatusBarWidth() const = 0;

    // Whether `command` may run; the engine alone decides, and never asks.
    virtual void SetEnabled(Command command, bool enabled) = 0;

    // Base picture `image` (1..19) framed at (x, y), 63 x 84; missing ones are
    // skipped by the window.
    virtual void PlaceBase(int image, int x, int y) = 0;

    // The question before a game in progress is replaced; true only for Yes.
    virtual bool AskSure() = 0;
    // Opens the settings dialog as its menu command does; returns when closed.
    virtual void OpenSettings() = 0;
    // The commentary line: a kSpeech code or a count of places.
    virtual void ShowSpeech(int code) = 0;
    // Lets the window system handle every pending event.
    virtual void ProcessEvents() = 0;

    // The drag picture: the faces of `cards` (bottom first) drawn as the run
    // picture layout says, its top-left corner at (x, y).
    virtual void ShowDragPicture(int x, int y, const std::vector<int>& cards) = 0;
    virtual void MoveDragPicture(int x, int y) = 0;
    virtual void HideDragPicture() = 0;

    // The card saver; returns when the player has stopped it.
    virtual void ShowWin() = 0;
    // The champions table, shown modally to take `result` (ViewOnly false).
    virtual void ShowChampions(int32_t result) = 0;

    // The keyboard's mark moved, showed, hid, or the table under it changed;
    // the window redraws it from the engine's Cursor and CursorRect and tells
    // assistive tools. Tables without a screen need do nothing.
    virtual void CursorChanged() {}

    // The player named column `column` for a run held by keys, and the run
    // cannot go there: the commentary line says so, the run stays held.
    virtual void SayNotThere(int column) { (void)column; }

    // The number of the new deal about to be shuffled (a chosen one, or one
    // proven winnable); 0 lets the engine draw one at random.
    virtual uint32_t NewDealNumber() { return 0; }
    // A deal was laid out, the player made a move, or the game was won.
    virtual void GameChanged(GameEvent) {}
};

}  // namespace tarlen
