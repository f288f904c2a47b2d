// The engine's cards, the deal and the table layout.

#include "Engine.h"

#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "MoveRules.h"
#include "Options.h"
#include "Shuffle.h"

namespace tarlen {

namespace {

constexpr int kStockCards = 50;   // cards in the stock after a deal
constexpr int kFaceUpFrom = 45;   // the last ten dealt cards lie face up
constexpr int kOffTable = -100;   // where hidden stock and slot cards lie
constexpr int kColumnsTop = 100;  // top of the ten columns
constexpr int kSlotsLeft = 98;    // left of the first suit slot
constexpr int kWrapShift = 10;    // a wrapped run starts this far right
constexpr int kLimitMargin = 40;  // a column wraps this far above the bottom
constexpr int kGatherStep = 800;  // gathering the cards is nearly instant
constexpr int kDealStep = 40;     // a dealt card glides in steps of this

// A deal nobody chose: any number, drawn from the clock.
uint32_t RandomDealNumber() {
    std::mt19937 random(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<uint32_t>(kFirstDealNumber, kLastDealNumber)(random);
}

}  // namespace

int RunPictureHeight(int n, int firstGap, int gap) {
    if (n <= 0) return 0;
    if (n == 1) return kCardHeight;
    return firstGap + (n - 2) * gap + kCardHeight;
}

int RunPictureOffset(int i, int firstGap, int gap) {
    if (i <= 0) return 0;
    return firstGap + (i - 1) * gap;
}

TEngine::TEngine(WindowPort& window) : window_(window) {}

CardPort* TEngine::GetCard(int number) const { return window_.GetCard(number); }

CardPort* TEngine::LastCard(const TKarts& pile) const {
    return pile.empty() ? nullptr : GetCard(pile.back().Number);
}

void TEngine::ArrAdd(CardPort* card, TKarts& pile) const {
    if (card == nullptr) return;
    TKart kart;
    kart.Value = card->Value();
    kart.Rank = card->Rank() >= 14 ? 1 : card->Rank();
    kart.Suit = card->Suit();
    kart.Number = static_cast<uint8_t>(card->Tag());
    pile.push_back(kart);
}

void TEngine::AllCardFree() { window_.FreeCards(); }

bool TEngine::StopSaver() {
    if (SaverOff) return false;
    SaverOff = true;
    return true;
}

void TEngine::Open() {
    ViewOnly = true;
    Closing = false;
    NoGame = true;
    RedoList.clear();
    History.clear();
}

void TEngine::RelayOut() {
    SaverOff = true;
    CancelLift();
    NeedLayout = true;
    ColodaPaint();
}

void TEngine::Close() {
    CancelLift();
    NoGame = true;
    SaverOff = true;
    Closing = true;
    AllCardFree();
}

void TEngine::BrowseChampions() {
    SaverOff = true;
    ViewOnly = true;
}

void TEngine::Button2Click(int tag) {
    if (StopSaver()) return;  // the command only ends the card saver
    if (Dragging()) return;
    DealMode = static_cast<uint8_t>(tag);
    InitCard();
}

void TEngine::InitCard() {
    if (!SaverOff) return;
    CancelLift();
    const bool replacesGame = DealMode <= 1 && !NoGame;
    if ((Rules & kAskBeforeRestart) && replacesGame && !window_.AskSure()) return;

    CardsOut();
    if (DealMode <= 1) {
        if (!(Rules & kNoSettingsBeforeDeal)) window_.OpenSettings();
        // After the dialog, so a choice made there applies to this deal.
        if (DealMode == 0) {
            DealNumber = window_.NewDealNumber();
            if (DealNumber < kFirstDealNumber || DealNumber > kLastDealNumber)
                DealNumber = RandomDealNumber();
            ShuffleDeck(DealNumber);
        }
        window_.ShowSpeech(kSpeechDealt);
    } else if (DealMode == 2) {
        DealNumber = 0;
        window_.ShowSpeech(kSpeechClear);
    }
    for (int panel = 0; panel < 3; ++panel) window_.SetStatusText(panel, "");
    if (DealNumber != 0) window_.SetStatusText(2, DealNumberText(DealNumber));

    for (TKarts& pile : Piles) pile.clear();
    History.clear();
    RedoList.clear();
    MoveCount = 0;
    UndoCount = 0;
    SuitRun = 0;

    for (Command command : {Command::TB2, Command::TB3, Command::Undo1, Command::Redo1})
        window_.SetEnabled(command, false);
    for (Command command : {Command::TB5, Command::TB6, Command::TB1, Command::Sv, Command::N18})
        window_.SetEnabled(command, true);
    ShowScore();

    for (int i = 0; i < kStockCards; ++i) {
        CardPort* card = GetCard(DealOrder[static_cast<size_t>(i)]);
        if (card == nullptr) continue;
        card->SetCardState(kBackShown);
        ArrAdd(card, Piles[kStock]);
        card->SetOnClick({});
        card->SetIsMove(false);
    }
    for (int i = 1; i <= kCardCount - kStockCards; ++i) {
        CardPort* card = GetCard(DealOrder[static_cast<size_t>(kStockCards - 1 + i)]);
        if (card == nullptr) continue;
        const bool faceUp = i >= kFaceUpFrom;
        card->SetCardState(faceUp ? kFaceShown : kBackShown);
        card->SetIsMove(faceUp);
        card->SetOnClick({});
        ArrAdd(card, Piles[static_cast<size_t>(kFirstColumn + (i - 1) % kRowDealCards)]);
    }
    NoGame = false;
    ColodaPaint();
    window_.GameChanged(GameEvent::Dealt);
}

std::string TEngine::DealNumberText(uint32_t number) { return "Игра № " + std::to_string(number); }

void TEngine::ShuffleDeck(std::optional<uint32_t> seed) {
    DealOrder = ShuffledDeal(
        seed ? *seed
             : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void TEngine::CardsOut() {
    const int x = (window_.TableWidth() - kCardWidth) / 2;
    for (int n = 1; n <= kCardCount; ++n) {
        CardPort* card = GetCard(n);
        if (card != nullptr)
            card->MoveTo(x, kOffTable, 0, kGatherStep, card->CardState() != kBackShown);
    }
}

void TEngine::ColodaPaint() {
    if (NeedLayout) {
        const int panelWidth = static_cast<int>(std::lrint(0.2 * window_.StatusBarWidth()));
        window_.SetStatusPanelWidth(0, panelWidth);
        window_.SetStatusPanelWidth(1, panelWidth);
        const int w = window_.TableWidth();
        StockX = 10;
        StockY = 10;
        window_.PlaceBase(19, StockX - kBaseMargin, StockY - kBaseMargin);
        for (int n = kFirstColumn; n <= kLastColumn; ++n)
            SlotPos[static_cast<size_t>(n)] = {(w - 20) / 10 * (n - 1) + 10, kColumnsTop};
        for (int n = kFirstSlot; n <= kLastSlot; ++n)
            SlotPos[static_cast<size_t>(n)] = {(n - kFirstSlot) * ((w - 108) / 8) + kSlotsLeft, 10};
        for (int n = kFirstColumn; n <= kLastSlot; ++n) {
            const TPoint& at = SlotPos[static_cast<size_t>(n)];
            window_.PlaceBase(n, at.x - kBaseMargin, at.y - kBaseMargin);
        }
    }
    NeedLayout = false;
    for (int pile = 0; pile < kPileCount; ++pile) PlaceSingleRow(pile, 0);
    CursorFollowsTable();
}

void TEngine::PlaceCardsFixD(int x, int y, int step, int limit, const TKarts& pile, bool vertical,
                             bool wrappedOnly, int from) {
    int cx = x;
    int cy = y;
    int m = 0;
    int wraps = 0;
    for (int l = 0; l < static_cast<int>(pile.size()); ++l) {
        CardPort* card = GetCard(pile[static_cast<size_t>(l)].Number);
        if (card == nullptr) continue;
        // A card whose edge passed the limit is still placed; the next one
        // starts a new run beside it.
        int& along = vertical ? cy : cx;
        int& across = vertical ? cx : cy;
        if (limit > 0 && along > limit) {
            across += kWrapShift;
            m = 0;
            ++wraps;
        }
        along = (vertical ? y : x) + step * m;
        if ((!wrappedOnly || wraps > 0) && l >= from) {
            card->Place(cx, cy);
            card->BringToFront();
        }
        ++m;
        if (!card->Visible()) card->SetVisible(true);
    }
}

void TEngine::PlaceSingleRow(int pile, int from) {
    if (Closing || pile < 0 || pile >= kPileCount) return;
    const TKarts& cards = Piles[static_cast<size_t>(pile)];
    if (cards.empty()) return;

    if (pile == kStock) {
        PlaceCardsFixD(kOffTable, StockY, 0, 0, cards, true, false, 0);
        // One card per row still to deal, the bottom card of each group.
        TKarts fan;
        for (size_t i = 0; i < cards.size(); i += kRowDealCards) fan.push_back(cards[i]);
        if (CardPort* top = GetCard(fan.back().Number)) top->SetOnClick([this] { Card1Click(); });
        PlaceCardsFixD(StockX, StockY, kStockFanStep, 0, fan, false, false, from);
    } else if (pile <= kLastColumn) {
        const int limit = window_.TableHeight() - kLimitMargin;
        const TPoint& at = SlotPos[static_cast<size_t>(pile)];
        PlaceCardsFixD(at.x, at.y, kColumnStep, limit, cards, true, false, from);
        // A wrapped run of the column on the left reaches over this one and
        // must lie above it.
        if (pile > kFirstColumn) {
            const TPoint& left = SlotPos[static_cast<size_t>(pile - 1)];
            PlaceCardsFixD(left.x, left.y, kColumnStep, limit, Piles[static_cast<size_t>(pile - 1)],
                           true, true, from);
        }
    } else {
        const TPoint& at = SlotPos[static_cast<size_t>(pile)];
        PlaceCardsFixD(kOffTable, at.y, 0, 0, cards, true, false, from);
        for (const TKart& kart : cards)
            if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(false);
        if (CardPort* ace = LastCard(cards)) ace->Place(at.x, at.y);
    }
}

void TEngine::Card1Click() {
    CancelLift();
    if (Dragging()) return;
    MoveColumn(kRowDeal, kStock, kStock, 0, MoveMode::Play);
}

void TEngine::DealRow(MoveMode mode) {
    TKarts& stock = Piles[kStock];
    if (mode == MoveMode::Undo) {
        if (stock.size() >= kRowDealCards)
            if (CardPort* card = GetCard(stock[stock.size() - kRowDealCards].Number))
                card->SetOnClick({});
        for (int c = kLastColumn; c >= kFirstColumn; --c) {
            TKarts& column = Piles[static_cast<size_t>(c)];
            if (CardPort* card = LastCard(column)) {
                card->SetIsMove(false);
                card->SetOnClick({});
                card->SetCardState(kBackShown);
                ArrAdd(card, stock);
            }
            DecLgh(column, 1);
        }
        PlaceSingleRow(kStock, 0);
        return;
    }

    const int size = static_cast<int>(stock.size());
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        CardPort* card = GetCard(stock[static_cast<size_t>(size - c)].Number);
        if (card == nullptr) continue;
        TKarts& column = Piles[static_cast<size_t>(c)];
        card->SetIsMove(true);
        card->SetOnClick({});
        card->SetCardState(mode == MoveMode::Play ? kBackShown : kFaceShown);
        if (mode == MoveMode::Play) {
            TPoint to = SlotPos[static_cast<size_t>(c)];
            if (CardPort* top = LastCard(column)) to = {top->Left(), top->Top()};
            card->Place(StockX, StockY);
            card->BringToFront();
            card->MoveTo(to.x, to.y, 0, kDealStep, true);
        }
        ArrAdd(card, column);
        PlaceSingleRow(c, static_cast<int>(column.size()) - 1);
    }
    DecLgh(stock, kRowDealCards);
    PlaceSingleRow(kStock, 0);
}

void TEngine::ShowScore() {
    window_.SetStatusText(0, "Moves:" + std::to_string(MoveCount));
    window_.SetStatusText(1, "Undo moves:" + std::to_string(UndoCount));
}

}  // namespace tarlen
