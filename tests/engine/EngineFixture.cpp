#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace tarlen::test {

namespace {

const std::string kRanks = "23456789TJQKA";  // card rank 2..14
const std::string kSuits = "SCDH";           // suit code 1..4

}  // namespace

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

int CardNumber(const std::string& name, std::vector<bool>& used) {
    std::string text = name;
    if (text.size() == 3 && text.substr(0, 2) == "10") text = "T" + text.substr(2);
    if (text.size() != 2) throw std::invalid_argument("bad card " + name);
    const size_t rank = kRanks.find(text[0]);
    const size_t suit = kSuits.find(text[1]);
    if (rank == std::string::npos || suit == std::string::npos)
        throw std::invalid_argument("bad card " + name);
    const int value = static_cast<int>(4 * rank + suit + 1);
    for (int number : {value, value + 52}) {
        if (!used[static_cast<size_t>(number)]) {
            used[static_cast<size_t>(number)] = true;
            return number;
        }
    }
    throw std::invalid_argument("a third " + name);
}

std::string CardName(int number) {
    const size_t value = static_cast<size_t>(FaceValue(number));
    return {kRanks[(value - 1) / 4], kSuits[(value - 1) % 4]};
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

Game::Game(int width, int height) : window(width, height), engine(window) {
    engine.SaverOff = true;
    engine.NeedLayout = true;
}

void Game::Deal(uint32_t seed) {
    engine.ShuffleDeck(seed);
    engine.DealMode = 1;
    engine.InitCard();
}

void Game::Prepare(const std::vector<std::string>& columns, int stock, const std::string& slots) {
    for (TKarts& pile : engine.Piles) pile.clear();
    std::vector<bool> used(kCardCount + 1, false);
    for (int n = 1; n <= kCardCount; ++n) {
        HeadlessCard& card = Card(n);
        card.visible = false;
        card.state = 0;
        card.movable = false;
        card.onClick = {};
    }
    auto put = [&](int pile, int number, bool faceUp) {
        HeadlessCard& card = Card(number);
        card.state = faceUp ? 1 : 0;
        card.movable = faceUp && pile >= kFirstColumn && pile <= kLastColumn;
        engine.ArrAdd(&card, engine.Piles[static_cast<size_t>(pile)]);
    };
    for (size_t c = 0; c < columns.size(); ++c) {
        std::istringstream words(columns[c]);
        std::string word;
        while (words >> word) {
            const bool faceDown = word.front() == '[';
            if (faceDown) word = word.substr(1, word.size() - 2);
            put(static_cast<int>(c) + kFirstColumn, CardNumber(word, used), !faceDown);
        }
    }
    for (size_t s = 0; s < slots.size(); ++s)
        for (int rank = 13; rank >= 1; --rank) {
            const char r = kRanks[static_cast<size_t>(rank == 1 ? 12 : rank - 2)];
            put(kFirstSlot + static_cast<int>(s), CardNumber({r, slots[s]}, used), true);
        }
    for (int n = 1; n <= kCardCount && stock > 0; ++n) {
        if (used[static_cast<size_t>(n)]) continue;
        used[static_cast<size_t>(n)] = true;
        put(kStock, n, false);
        --stock;
    }
    engine.NoGame = false;
    engine.NeedLayout = true;
    engine.ColodaPaint();
}

std::string Game::Show(int pile) const {
    std::string text;
    for (const TKart& kart : engine.Piles[static_cast<size_t>(pile)]) {
        const std::string name = CardName(kart.Number);
        if (!text.empty()) text += ' ';
        text += window.Card(kart.Number).state == 0 ? "[" + name + "]" : name;
    }
    return text;
}

TableView Game::View() {
    TableView view;
    for (const TKarts& pile : engine.Piles) {
        std::vector<int> numbers;
        for (const TKart& kart : pile) numbers.push_back(kart.Number);
        view.piles.push_back(numbers);
    }
    for (int n = 1; n <= kCardCount; ++n) {
        const HeadlessCard& card = Card(n);
        view.cards.push_back(
            {card.x, card.y, card.visible, card.state, card.movable, card.HasOnClick()});
    }
    return view;
}

HeadlessCard& Game::At(int pile, int index) {
    return Card(engine.Piles[static_cast<size_t>(pile)].at(static_cast<size_t>(index)).Number);
}

HeadlessCard& Game::Top(int pile) {
    return Card(engine.Piles[static_cast<size_t>(pile)].back().Number);
}

void Game::DragTo(int column, int index, int x, int y) {
    HeadlessCard& card = At(column, index);
    engine.MCard1BeginMove(&card, card.x, card.y);
    engine.MCard1InMove(&card, x, y);
    card.Place(x, y);
    engine.MCard1EndMove(&card, x, y);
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
    const int size = static_cast<int>(engine.Piles[static_cast<size_t>(column)].size());
    return Play(column, size - count, pile);
}

void Game::ClickStock() {
    for (const TKart& kart : engine.Piles[kStock]) {
        HeadlessCard& card = Card(kart.Number);
        if (card.onClick) {
            const auto action = card.onClick;  // the deal clears the card's own
            action();
            return;
        }
    }
    ADD_FAILURE() << "no stock card to click";
}

}  // namespace tarlen::test
