#pragma once
// A game on a headless table whose cards keep what the engine tells them, with
// tables drawn as text: one string per pile, bottom card first, face-down
// cards in brackets: "[9H] [2C] 8S 7S 6S". Ten is "T"; the first pack's card
// is taken first, then the second's.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Headless.h"
#include "TableText.h"

namespace tarlen::test {

// One card as the engine told it to show; nothing here is ever read by the
// engine. `frontCounter` is shared by all cards of one table: each
// bring-to-front takes the next number, so a higher `z` lies above.
class RecordedCard : public CardPort {
public:
    RecordedCard(int number, int64_t& frontCounter) : number_(number), front_(frontCounter) {}

    void Place(int left, int top) override {
        x = left;
        y = top;
    }
    void BringToFront() override { z = ++front_; }
    void SetVisible(bool value) override { visible = value; }
    void SetCardState(uint8_t value) override { state = value; }
    void SetFace(uint8_t value) override { face = value; }
    void SetIsMove(bool value) override { movable = value; }
    void SetOnClick(std::function<void()> action) override { onClick = std::move(action); }
    void MoveTo(int left, int top, int, int) override {
        Place(left, top);
        ++glides;
    }
    void GlideTo(TPoint to, TPoint seenAt, int order) override {
        Place(to.x, to.y);
        seen = seenAt;
        setOff = order;
        ++glidesOnLoop;
    }
    void Flip(uint8_t side) override {
        state = side;
        ++flips;
    }

    int Tag() const { return number_; }
    bool HasOnClick() const { return static_cast<bool>(onClick); }

    int x = 0;
    int y = 0;
    int64_t z = 0;
    bool visible = true;
    uint8_t state = kNothingShown;  // a new control shows nothing yet
    uint8_t face = 0;               // the face value told, 0 before any
    bool movable = false;
    std::function<void()> onClick;
    int glides = 0;  // MoveTo calls, to tell animated deals from instant ones
    // The glides and flips left to the event loop, and the last glide's
    // point of sight and place in its deal.
    int glidesOnLoop = 0;
    int flips = 0;
    TPoint seen;
    int setOff = 0;

private:
    int number_;
    int64_t& front_;
};

// A headless window with a card record for every card number, which writes
// down the window calls whose order matters.
class RecordingWindow : public HeadlessWindow {
public:
    explicit RecordingWindow(int width = 653, int height = 400);

    CardPort* GetCard(int number) override;
    void FreeCards() override { freed_ = true; }
    bool AskSure() override;
    void OpenSettings() override;
    void ProcessEvents() override;
    void ShowWin() override;
    void ShowChampions(int32_t result) override;
    uint32_t NewDealNumber() override { return dealNumber; }
    void GameChanged(GameEvent event) override { events.push_back(event); }
    void SayNotThere(int column) override { notThere.push_back(column); }

    RecordedCard& Card(int number) { return *cards_.at(static_cast<size_t>(number - 1)); }
    const RecordedCard& Card(int number) const {
        return *cards_.at(static_cast<size_t>(number - 1));
    }

    std::vector<std::string> calls;
    uint32_t dealNumber = 0;  // what the window offers for the next new deal
    std::vector<GameEvent> events;
    std::vector<int> notThere;  // columns named for a held run that cannot go there

private:
    int64_t front_ = 0;
    bool freed_ = false;
    std::vector<std::unique_ptr<RecordedCard>> cards_;
};

// A complete suit from King down to Ace in the table notation: "KS QS ... AS".
std::string WholeSuit(char suit);

// Everything the player can see of one card.
struct CardView {
    int x, y;
    bool visible;
    int state;
    bool movable;
    bool clickable;
    bool operator==(const CardView&) const = default;
};

// The piles and every card as seen, for comparing whole tables.
struct TableView {
    std::vector<std::vector<int>> piles;
    std::vector<CardView> cards;
    bool operator==(const TableView&) const = default;
};

// What differs between two tables, one line per pile or card, for messages.
std::string Diff(const TableView& a, const TableView& b);

class Game : public HeadlessTable<RecordingWindow> {
public:
    explicit Game(int width = 653, int height = 400) : HeadlessTable(width, height) {}

    // A new game of the numbered deal `seed`: the same deal every time.
    void Deal(uint32_t seed) { engine.DealNumbered(seed); }
    // Lays out a prepared table: `columns` for columns 1.., `stock` cards of
    // those left over in the stock, and one complete suit per letter of
    // `slots` ("SH": spades in slot 11, hearts in slot 12).
    void Prepare(const std::vector<std::string>& columns, int stock = 0,
                 const std::string& slots = "");
    std::string Show(int pile) const;
    TableView View();

    RecordedCard& Card(int number) { return window.Card(number); }
    RecordedCard& At(int pile, int index);
    RecordedCard& Top(int pile);
    // Grabs the card at `index` of `column` and lets it go with its corner
    // at (x, y).
    void DragTo(int column, int index, int x, int y);
    // Drags the run from `index` of `column` onto the drop point of `pile`;
    // false when the run may not go there.
    bool Play(int column, int index, int pile);
    // Drags the top `count` cards of `column` onto `pile`.
    bool PlayTop(int column, int count, int pile);
    void ClickStock();
};

}  // namespace tarlen::test
