#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace tarlen::test {

RecordingWindow::RecordingWindow(int width, int height) : HeadlessWindow(width, height) {
    for (int n = 1; n <= kCardCount; ++n)
        cards_.push_back(std::make_unique<RecordedCard>(n, front_));
}

CardPort* RecordingWindow::GetCard(int number) {
    if (freed_ || number < 1 || number > kCardCount) return nullptr;
    return cards_[static_cast<size_t>(number - 1)].get();
}

bool RecordingWindow::AskSure() {
    calls.push_back("AskSure");
    return HeadlessWindow::AskSure();
}
void RecordingWindow::OpenSettings() { calls.push_back("OpenSettings"); }
void RecordingWindow::ProcessEvents() { calls.push_back("ProcessEvents"); }
void RecordingWindow::ShowWin() { calls.push_back("ShowWin"); }
void RecordingWindow::ShowChampions(int32_t result) {
    calls.push_back("ShowChampions " + std::to_string(result));
    HeadlessWindow::ShowChampions(result);
}

std::string Diff(const TableView& a, const TableView& b) {
    std::ostringstream out;
    for (size_t p = 0; p < a.piles.size() && p < b.piles.size(); ++p) {
        if (a.piles[p] == b.piles[p]) continue;
        out << "pile " << p << ":";
        for (int n : a.piles[p]) out << ' ' << CardName(n);
        out << " /";
        for (int n : b.piles[p]) out << ' ' << CardName(n);
        out << '\n';
    }
    for (size_t i = 0; i < a.cards.size() && i < b.cards.size(); ++i) {
        const CardView& x = a.cards[i];
        const CardView& y = b.cards[i];
        if (x == y) continue;
        out << "card " << i + 1 << ' ' << CardName(static_cast<int>(i) + 1) << ": (" << x.x << ','
            << x.y << " v" << x.visible << " s" << x.state << " m" << x.movable << " c"
            << x.clickable << ") / (" << y.x << ',' << y.y << " v" << y.visible << " s" << y.state
            << " m" << y.movable << " c" << y.clickable << ")\n";
    }
    return out.str();
}

void Game::Prepare(const std::vector<std::string>& columns, int stock, const std::string& slots) {
    PrepareTable(engine, columns, stock, slots);
}

std::string Game::Show(int pile) const {
    std::string text;
    for (const TKart& kart : engine.Piles()[static_cast<size_t>(pile)]) {
        const std::string name = CardName(kart.Number);
        if (!text.empty()) text += ' ';
        text += kart.FaceUp() ? name : "[" + name + "]";
    }
    return text;
}

TableView Game::View() {
    TableView view;
    for (const TKarts& pile : engine.Piles()) {
        std::vector<int> numbers;
        for (const TKart& kart : pile) numbers.push_back(kart.Number);
        view.piles.push_back(numbers);
    }
    for (int n = 1; n <= kCardCount; ++n) {
        const RecordedCard& card = Card(n);
        view.cards.push_back(
            {card.x, card.y, card.visible, card.state, card.movable, card.HasOnClick()});
    }
    return view;
}

RecordedCard& Game::At(int pile, int index) {
    return Card(engine.Piles()[static_cast<size_t>(pile)].at(static_cast<size_t>(index)).Number);
}

RecordedCard& Game::Top(int pile) {
    return Card(engine.Piles()[static_cast<size_t>(pile)].back().Number);
}

void Game::DragTo(int column, int index, int x, int y) {
    RecordedCard& card = At(column, index);
    engine.MCard1BeginMove(card.Tag(), card.x, card.y);
    engine.MCard1InMove(x, y);
    card.Place(x, y);  // the mouse carries the card
    engine.MCard1EndMove(x, y);
}

bool Game::Play(int column, int index, int pile) {
    for (const TDropTarget& target : engine.FindTargets(column, index)) {
        if (target.Pile == pile) {
            DragTo(column, index, target.X, target.Y);
            return true;
        }
    }
    return false;
}

bool Game::PlayTop(int column, int count, int pile) {
    const int size = static_cast<int>(engine.Piles()[static_cast<size_t>(column)].size());
    return Play(column, size - count, pile);
}

void Game::ClickStock() {
    for (const TKart& kart : engine.Piles()[kStock]) {
        RecordedCard& card = Card(kart.Number);
        if (card.onClick) {
            const auto action = card.onClick;  // the deal clears the card's own
            action();
            return;
        }
    }
    ADD_FAILURE() << "no stock card to click";
}

std::string WholeSuit(char suit) {
    std::string text;
    for (const char* rank : {"K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2", "A"}) {
        if (!text.empty()) text += ' ';
        text += std::string(rank) + suit;
    }
    return text;
}

}  // namespace tarlen::test
