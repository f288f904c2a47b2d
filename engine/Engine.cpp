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

constexpr int kFaceUpFrom = 45;   // the last ten dealt cards lie face up
constexpr int kLimitMargin = 40;  // a column wraps this far above the bottom
constexpr int kFitMargin = 4;     // a closed-up column ends this far above it
constexpr int kGatherStep = 800;  // gathering the cards is nearly instant
constexpr int kDealStep = 40;     // a dealt card glides in steps of this
constexpr int kStockBase = 19;    // the base picture of the stock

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

CardPort* TEngine::GetCard(int number) const {
    return quietRedo_ ? nullptr : window_.GetCard(number);
}

void TEngine::ShowSide(const TKart& kart, bool movable) const {
    if (CardPort* card = GetCard(kart.Number)) {
        card->SetCardState(kart.Side);
        card->SetIsMove(movable);
    }
}

void TEngine::ShowFace(const TKart& kart) const {
    if (CardPort* card = GetCard(kart.Number)) card->SetFace(kart.Value);
}

void TEngine::TurnTop(TKarts& pile, CardSide side) {
    if (pile.empty()) return;
    pile.back().Side = side;
    if (!gliding_) return ShowSide(pile.back(), side == kFaceShown);
    if (CardPort* card = GetCard(pile.back().Number)) {
        card->Flip(side);
        card->SetIsMove(side == kFaceShown);
    }
}

void TEngine::PlaceCard(int number, TPoint at, TPoint seenAt) {
    layout_.SetCardPos(number, at);
    CardPort* card = GetCard(number);
    if (!card) return;
    if (gliding_)
        card->GlideTo(at, seenAt, glideOrder_[static_cast<size_t>(number)]);
    else
        card->Place(at.x, at.y);
}

TEngine::GlideScope::GlideScope(TEngine& engine) : engine_(engine), was_(engine.gliding_) {
    engine_.gliding_ = engine_.animation_ && engine_.glidesHeld_ == 0;
}

TEngine::GlideScope::~GlideScope() {
    engine_.gliding_ = was_;
    if (!was_) engine_.glideOrder_.fill(0);
}

bool TEngine::StopSaver() {
    if (saverOff_) return false;
    saverOff_ = true;
    return true;
}

void TEngine::Open() {
    closing_ = false;
    noGame_ = true;
    redoList_.clear();
    history_.clear();
}

void TEngine::RelayOut() {
    saverOff_ = true;
    CancelLift();
    needLayout_ = true;
    ColodaPaint();
}

void TEngine::Close() {
    CancelLift();
    noGame_ = true;
    saverOff_ = true;
    closing_ = true;
    window_.FreeCards();
}

void TEngine::BrowseChampions() { saverOff_ = true; }

void TEngine::Button2Click(TDealMode mode) {
    if (StopSaver()) return;  // the command only ends the card saver
    if (Dragging() || mode == TDealMode::Loaded) return;
    dealMode_ = mode;
    InitCard();
}

void TEngine::DealNumbered(uint32_t number) {
    if (StopSaver()) return;
    if (Dragging()) return;
    dealMode_ = TDealMode::NewGame;
    chosenNumber_ = number;
    InitCard();
    chosenNumber_ = 0;  // also when the question before the deal said No
}

bool TEngine::LoadGame(const SavedGame& game) {
    if (!saverOff_ || !IsDealOrder(game.DealOrder)) return false;
    dealOrder_ = game.DealOrder;
    suits_ = ValidSuits(game.Suits);
    dealMode_ = TDealMode::Loaded;
    InitCard();
    undoCount_ = game.UndoCount;
    suitRun_ = game.SuitRun;
    redoList_.assign(game.Moves.rbegin(), game.Moves.rend());
    ShowScore();
    return true;
}

bool TEngine::ResumeGame(const SavedGame& game, const std::vector<TMoveItem>& redo,
                         uint32_t dealNumber) {
    if (!LoadGame(game)) return false;
    RedoQuietly();
    // Only what the table can take is queued: the records come from a file.
    const bool whole = redoList_.empty() && history_.size() == game.Moves.size();
    redoList_.clear();
    if (whole) redoList_ = redo;
    dealNumber_ = dealNumber;
    window_.ShowDeal(dealNumber_, suits_);
    ShowTable();
    return true;
}

void TEngine::FinishWonGame() {
    if (!noGame_ && CheckGame()) EndOfGame();
}

bool TEngine::SetUpTable(const TPiles& piles, int suits) {
    std::array<bool, kCardCount + 1> used{};
    for (const TKarts& pile : piles)
        for (const TKart& kart : pile) {
            if (!IsCardNumber(kart.Number) || used[kart.Number]) return false;
            used[kart.Number] = true;
        }
    CancelLift();
    suits_ = ValidSuits(suits);
    for (int pile = 0; pile < kPileCount; ++pile) {
        TKarts& cards = piles_[static_cast<size_t>(pile)];
        cards.clear();
        for (const TKart& kart : piles[static_cast<size_t>(pile)])
            cards.push_back(MakeKart(kart.Number, kart.FaceUp() ? kFaceShown : kBackShown, suits_));
    }
    history_.clear();
    redoList_.clear();
    undoCount_ = 0;
    suitRun_ = 0;
    noGame_ = false;
    window_.SetEnabled(Command::Undo, false);
    window_.SetEnabled(Command::Redo, false);
    ShowScore();
    needLayout_ = true;
    ShowEveryCard();
    return true;
}

void TEngine::ShowEveryCard() {
    for (int n = 1; n <= kCardCount; ++n)
        if (CardPort* card = GetCard(n)) {
            card->SetVisible(false);  // a card in no pile stays out of sight
            card->SetIsMove(false);
            card->SetOnClick({});
        }
    for (int pile = 0; pile < kPileCount; ++pile)
        for (const TKart& kart : piles_[static_cast<size_t>(pile)]) {
            ShowFace(kart);
            ShowSide(kart, kart.FaceUp() && IsColumn(pile));
        }
    ColodaPaint();  // places every pile, the stock's click with it
}

void TEngine::InitCard() {
    if (!saverOff_) return;
    CancelLift();
    const bool replacesGame = dealMode_ != TDealMode::Loaded && !noGame_;
    if ((rules_ & kAskBeforeRestart) && replacesGame && !window_.AskSure()) return;

    CardsOut();
    if (dealMode_ != TDealMode::Loaded) {
        if (!(rules_ & kNoSettingsBeforeDeal)) window_.OpenSettings();
        // After the dialog, so a choice made there applies to this deal.
        if (dealMode_ == TDealMode::NewGame) {
            suits_ = nextSuits_;
            dealNumber_ = chosenNumber_ != 0 ? chosenNumber_ : window_.NewDealNumber();
            if (dealNumber_ < kFirstDealNumber || dealNumber_ > kLastDealNumber)
                dealNumber_ = RandomDealNumber();
            ShuffleDeck(dealNumber_);
        }
        window_.ShowSpeech(kSpeechDealt);
    } else {
        dealNumber_ = 0;
        window_.ShowSpeech(kSpeechClear);
    }
    window_.ShowDeal(dealNumber_, suits_);

    for (TKarts& pile : piles_) pile.clear();
    history_.clear();
    redoList_.clear();
    undoCount_ = 0;
    suitRun_ = 0;

    for (Command command : {Command::Undo, Command::Redo}) window_.SetEnabled(command, false);
    for (Command command : {Command::Save, Command::Load, Command::Restart})
        window_.SetEnabled(command, true);
    ShowScore();

    // A loaded game is replayed at once after its deal: only a new deal glides.
    const GlideScope glide(*this);
    const bool dealGlides = gliding_ && dealMode_ != TDealMode::Loaded;
    if (!dealGlides) gliding_ = false;
    // Nothing is dealt from an order never shuffled (a restart before any game).
    for (int i = 0; i < kCardCount; ++i) {
        const int number = dealOrder_[static_cast<size_t>(i)];
        if (!IsCardNumber(number)) continue;
        // The stock first, then one card per column in turn; the last ten
        // dealt are the columns' top cards, the only ones face up.
        const int dealt = i - kStockCards + 1;
        const bool faceUp = dealt >= kFaceUpFrom;
        const int pile = i < kStockCards ? kStock : kFirstColumn + (dealt - 1) % kRowDealCards;
        const TKart kart = MakeKart(number, faceUp ? kFaceShown : kBackShown, suits_);
        piles_[static_cast<size_t>(pile)].push_back(kart);
        ShowFace(kart);
        ShowSide(kart, faceUp);
        if (CardPort* card = GetCard(number)) {
            card->SetOnClick({});
            // Shown as glides, the columns' cards fly from the stock in deal order.
            if (dealGlides && pile != kStock) {
                card->Place(StockX(), StockY());
                glideOrder_[static_cast<size_t>(number)] = dealt - 1;
            }
        }
    }
    noGame_ = false;
    ColodaPaint();
    window_.GameChanged(GameEvent::Dealt);
}

void TEngine::ShuffleDeck(uint32_t seed) { dealOrder_ = ShuffledDeal(seed); }

void TEngine::CardsOut() {
    const TPoint out{(window_.TableWidth() - kCardWidth) / 2, kOffTable};
    for (int n = 1; n <= kCardCount; ++n) {
        layout_.SetCardPos(n, out);
        if (CardPort* card = GetCard(n)) {
            card->SetCardState(kBackShown);  // the cards leave the table face down
            if (animation_)
                card->Place(out.x, out.y);  // the deal that follows glides instead
            else
                card->MoveTo(out.x, out.y, 0, kGatherStep);
        }
    }
}

void TEngine::ColodaPaint() {
    if (needLayout_) {
        const int panelWidth = static_cast<int>(std::lrint(0.2 * window_.StatusBarWidth()));
        window_.SetStatusPanelWidth(0, panelWidth);
        window_.SetStatusPanelWidth(1, panelWidth);
        layout_.Measure(window_.TableWidth(), window_.TableHeight());
        window_.PlaceBase(kStockBase, StockX() - kBaseMargin, StockY() - kBaseMargin);
        for (int n = kFirstColumn; n <= kLastSlot; ++n) {
            const TPoint at = SlotPos(n);
            window_.PlaceBase(n, at.x - kBaseMargin, at.y - kBaseMargin);
        }
    }
    needLayout_ = false;
    for (int pile = 0; pile < kPileCount; ++pile) PlaceSingleRow(pile, 0);
    CursorFollowsTable();
}

void TEngine::PlaceCardsFixD(int x, int y, TColumnSteps steps, int limit, const TKarts& pile,
                             bool vertical, bool wrappedOnly, int from, const TPoint* seenAt) {
    const auto step = [&](int l) {
        return pile[static_cast<size_t>(l - 1)].FaceUp() ? steps.up : steps.down;
    };
    TTableLayout::RunOut(x, y, step, limit, static_cast<int>(pile.size()), vertical,
                         [&](int l, TPoint at, int wraps) {
                             const int number = pile[static_cast<size_t>(l)].Number;
                             if ((!wrappedOnly || wraps > 0) && l >= from) {
                                 PlaceCard(number, at, seenAt ? *seenAt : at);
                                 if (CardPort* card = GetCard(number)) card->BringToFront();
                             }
                             if (CardPort* card = GetCard(number)) card->SetVisible(true);
                         });
}

TColumnSteps TEngine::StepsOf(int column) const {
    if (!fitColumns_) return {};
    return TTableLayout::FittedSteps(piles_[static_cast<size_t>(column)], SlotPos(column).y,
                                     layout_.Height() - kFitMargin);
}

void TEngine::SetFitColumns(bool on) {
    if (fitColumns_ == on) return;
    fitColumns_ = on;
    if (!noGame_) RelayOut();  // an empty table looks the same either way
}

void TEngine::PlaceSingleRow(int pile, int from) {
    if (closing_ || pile < 0 || pile >= kPileCount) return;
    const TKarts& cards = piles_[static_cast<size_t>(pile)];
    if (cards.empty()) return;

    if (pile == kStock) {
        // One card per row still to deal, the bottom card of each group.
        TKarts fan;
        for (size_t i = 0; i < cards.size(); i += kRowDealCards) fan.push_back(cards[i]);
        // A card going back into the stock vanishes under the fan's top card.
        const TPoint fanTop{StockX() + kStockFanStep * (static_cast<int>(fan.size()) - 1),
                            StockY()};
        PlaceCardsFixD(kOffTable, StockY(), {0, 0}, 0, cards, true, false, 0, &fanTop);
        if (CardPort* top = GetCard(fan.back().Number)) top->SetOnClick([this] { Card1Click(); });
        PlaceCardsFixD(StockX(), StockY(), {kStockFanStep, kStockFanStep}, 0, fan, false, false,
                       from);
    } else if (IsColumn(pile)) {
        // Closed up, a column wraps only once a card would end past the bottom.
        const int limit = fitColumns_ ? layout_.Height() - kFitMargin - kCardHeight
                                      : layout_.Height() - kLimitMargin;
        const TPoint at = SlotPos(pile);
        // A column whose spacing changed is laid out again from its first card.
        const TColumnSteps steps = StepsOf(pile);
        if (steps != laidSteps_[static_cast<size_t>(pile)]) from = 0;
        laidSteps_[static_cast<size_t>(pile)] = steps;
        PlaceCardsFixD(at.x, at.y, steps, limit, cards, true, false, from);
        // A wrapped run of the column on the left reaches over this one and
        // must lie above it.
        if (pile > kFirstColumn) {
            const TPoint left = SlotPos(pile - 1);
            PlaceCardsFixD(left.x, left.y, laidSteps_[static_cast<size_t>(pile - 1)], limit,
                           piles_[static_cast<size_t>(pile - 1)], true, true, from);
        }
    } else {
        const TPoint at = SlotPos(pile);
        // A suit glides onto its slot and lies there under its Ace.
        PlaceCardsFixD(kOffTable, at.y, {0, 0}, 0, cards, true, false, from, &at);
        for (const TKart& kart : cards)
            if (CardPort* card = GetCard(kart.Number)) card->SetIsMove(false);
        PlaceCard(cards.back().Number, at);  // only the Ace shows
    }
}

void TEngine::Card1Click() {
    CancelLift();
    if (Dragging()) return;
    MoveColumn(kRowDeal, kStock, kStock, 0, MoveMode::Play);
}

void TEngine::DealRow(MoveMode mode) {
    TKarts& stock = piles_[kStock];
    if (mode == MoveMode::Undo) {
        if (stock.size() >= kRowDealCards)
            if (CardPort* card = GetCard(stock[stock.size() - kRowDealCards].Number))
                card->SetOnClick({});
        for (int c = kLastColumn; c >= kFirstColumn; --c) {
            TKarts& column = piles_[static_cast<size_t>(c)];
            if (column.empty()) continue;
            TurnTop(column, kBackShown);
            if (CardPort* card = GetCard(column.back().Number)) card->SetOnClick({});
            stock.push_back(column.back());
            column.pop_back();
        }
        PlaceSingleRow(kStock, 0);
        return;
    }

    const size_t size = stock.size();
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        TKart kart = stock[size - static_cast<size_t>(c)];
        kart.Side = kFaceShown;
        TKarts& column = piles_[static_cast<size_t>(c)];
        if (CardPort* card = GetCard(kart.Number)) {
            card->SetIsMove(true);
            card->SetOnClick({});
            if (gliding_) {
                // It sets off face up from the stock once the cards for the
                // columns on its left have.
                card->Place(StockX(), StockY());
                card->SetCardState(kFaceShown);
                glideOrder_[static_cast<size_t>(kart.Number)] = c - kFirstColumn;
            } else if (mode == MoveMode::Play) {
                // It leaves the stock face up and glides onto its column.
                const TPoint to =
                    column.empty() ? SlotPos(c) : layout_.CardPos(column.back().Number);
                card->Place(StockX(), StockY());
                card->BringToFront();
                card->SetCardState(kFaceShown);
                card->MoveTo(to.x, to.y, 0, kDealStep);
            } else {
                card->SetCardState(kFaceShown);
            }
        }
        column.push_back(kart);
        PlaceSingleRow(c, static_cast<int>(column.size()) - 1);
    }
    DecLgh(stock, kRowDealCards);
    PlaceSingleRow(kStock, 0);
}

void TEngine::ShowScore() { window_.ShowCounters(MoveCount(), undoCount_); }

}  // namespace tarlen
