#pragma once
// A game on the headless table, with tables drawn as text: one string per
// pile, bottom card first, face-down cards in brackets: "[9H] [2C] 8S 7S 6S".
// Ten is "T"; the first pack's card is taken first, then the second's.

#include <string>
#include <vector>

#include "Engine.h"
#include "Headless.h"
#include "TableText.h"

namespace tarlen::test {

// Writes down the window calls whose order matters.
class RecordingWindow : public HeadlessWindow {
public:
    using HeadlessWindow::HeadlessWindow;
    bool AskSure() override;
    void OpenSettings() override;
    void ProcessEvents() override;
    void ShowWin() override;
    void ShowChampions(int32_t result) override;
    uint32_t NewDealNumber() override { return dealNumber; }
    void GameChanged(GameEvent event) override { events.push_back(event); }

    std::vector<std::string> calls;
    uint32_t dealNumber = 0;  // what the window offers for the next new deal
    std::vector<GameEvent> events;
};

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

class Game {
public:
    explicit Game(int width = 653, int height = 400);

    // A restart of a shuffle with a fixed seed: the same deal every time.
    void Deal(uint32_t seed);
    // Lays out a prepared table: `columns` for columns 1.., `stock` cards of
    // those left over in the stock, and one complete suit per letter of
    // `slots` ("SH": spades in slot 11, hearts in slot 12).
    void Prepare(const std::vector<std::string>& columns, int stock = 0,
                 const std::string& slots = "");
    std::string Show(int pile) const;
    TableView View();

    HeadlessCard& Card(int number) { return window.Card(number); }
    HeadlessCard& At(int pile, int index);
    HeadlessCard& Top(int pile);
    // Grabs the card at `index` of `column` and lets it go with its corner
    // at (x, y).
    void DragTo(int column, int index, int x, int y);
    // Drags the run from `index` of `column` onto the drop point of `pile`;
    // false when the run may not go there.
    bool Play(int column, int index, int pile);
    // Drags the top `count` cards of `column` onto `pile`.
    bool PlayTop(int column, int count, int pile);
    void ClickStock();

    RecordingWindow window;
    TEngine engine;
};

}  // namespace tarlen::test
