#include "TableShow.h"

#include <algorithm>
#include <cmath>

#include "MoveRules.h"

namespace tarlen {

namespace {

constexpr int kLimitMargin = 40;            // a column wraps this far above the bottom
constexpr int kFitMargin = 4;               // a closed-up column ends this far above it
constexpr int kGatherStep = 800;            // gathering the cards is nearly instant
constexpr int kStockBase = 19;              // the base picture of the stock
constexpr double kCounterPanelShare = 0.2;  // of the status bar, each counter's panel

}  // namespace

TTableShow::TTableShow(WindowPort& window, const TGameCore& core, std::function<void()> stockClick)
    : window_(window), core_(core), stockClick_(std::move(stockClick)) {}

void TTableShow::Close() {
    closing_ = true;
    window_.FreeCards();
}

void TTableShow::ShowSide(const TKart& kart, bool movable) const {
    if (CardPort* card = Card(kart.Number)) {
        card->SetCardState(kart.Side);
        card->SetIsMove(movable);
    }
}

void TTableShow::ShowFace(const TKart& kart) const {
    if (CardPort* card = Card(kart.Number)) card->SetFace(kart.Value);
}

void TTableShow::Turn(int number, uint8_t side) const {
    CardPort* card = Card(number);
    if (!card) return;
    if (gliding_)
        card->Flip(side);
    else
        card->SetCardState(side);
    card->SetIsMove(side == kFaceShown);
}

void TTableShow::PlaceCard(int number, TPoint at, TPoint seenAt) {
    layout_.SetCardPos(number, at);
    CardPort* card = Card(number);
    if (!card) return;
    if (gliding_)
        card->GlideTo(at, seenAt, glideOrder_[static_cast<size_t>(number)]);
    else
        card->Place(at.x, at.y);
}

TTableShow::GlideScope::GlideScope(TTableShow& show) : show_(show), was_(show.gliding_) {
    show_.gliding_ = show_.animation_ && show_.glidesHeld_ == 0;
}

TTableShow::GlideScope::~GlideScope() {
    show_.gliding_ = was_;
    if (!was_) show_.glideOrder_.fill(0);
}

void TTableShow::ShowEveryCard() {
    for (int n = 1; n <= kCardCount; ++n)
        if (CardPort* card = Card(n)) {
            card->SetVisible(false);  // a card in no pile stays out of sight
            card->SetIsMove(false);
            card->SetOnClick({});
        }
    for (int pile = 0; pile < kPileCount; ++pile)
        for (const TKart& kart : Pile(pile)) {
            ShowFace(kart);
            ShowSide(kart, kart.FaceUp() && IsColumn(pile));
        }
    ColodaPaint();  // places every pile, the stock's click with it
}

void TTableShow::CardsOut() {
    const TPoint out{(window_.TableWidth() - kCardWidth) / 2, kOffTable};
    for (int n = 1; n <= kCardCount; ++n) {
        layout_.SetCardPos(n, out);
        if (CardPort* card = Card(n)) {
            card->SetCardState(kBackShown);  // the cards leave the table face down
            if (animation_)
                card->Place(out.x, out.y);  // the deal that follows glides instead
            else
                card->MoveTo(out.x, out.y, 0, kGatherStep);
        }
    }
}

void TTableShow::ColodaPaint() {
    if (needLayout_) {
        const int panelWidth =
            static_cast<int>(std::lrint(kCounterPanelShare * window_.StatusBarWidth()));
        window_.SetStatusPanelWidth(0, panelWidth);
        window_.SetStatusPanelWidth(1, panelWidth);
        layout_.Measure(window_.TableWidth(), window_.TableHeight());
        const TPoint stock = StockPos();
        window_.PlaceBase(kStockBase, stock.x - kBaseMargin, stock.y - kBaseMargin);
        for (int n = kFirstColumn; n <= kLastSlot; ++n) {
            const TPoint at = SlotPos(n);
            window_.PlaceBase(n, at.x - kBaseMargin, at.y - kBaseMargin);
        }
    }
    needLayout_ = false;
    for (int pile = 0; pile < kPileCount; ++pile) PlaceSingleRow(pile, 0);
}

void TTableShow::PlaceCardsFixD(int x, int y, TColumnSteps steps, int limit, const TKarts& pile,
                                bool vertical, bool wrappedOnly, int from, const TPoint* seenAt) {
    const auto step = [&](int l) {
        return pile[static_cast<size_t>(l - 1)].FaceUp() ? steps.up : steps.down;
    };
    TTableLayout::RunOut(x, y, step, limit, static_cast<int>(pile.size()), vertical,
                         [&](int l, TPoint at, int wraps) {
                             const int number = pile[static_cast<size_t>(l)].Number;
                             if ((!wrappedOnly || wraps > 0) && l >= from) {
                                 PlaceCard(number, at, seenAt ? *seenAt : at);
                                 if (CardPort* card = Card(number)) card->BringToFront();
                             }
                             if (CardPort* card = Card(number)) card->SetVisible(true);
                         });
}

TColumnSteps TTableShow::StepsOf(int column) const {
    if (!fitColumns_) return {};
    return TTableLayout::FittedSteps(Pile(column), SlotPos(column).y,
                                     layout_.Height() - kFitMargin);
}

void TTableShow::FollowColumnSteps() {
    if (!fitColumns_) return;
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
        if (StepsOf(c) != laidSteps_[static_cast<size_t>(c)]) PlaceSingleRow(c, 0);
}

void TTableShow::PlaceSingleRow(int pile, int from) {
    if (closing_ || pile < 0 || pile >= kPileCount) return;
    const TKarts& cards = Pile(pile);
    if (cards.empty()) return;

    const TPoint stock = StockPos();
    if (pile == kStock) {
        // One card per row still to deal, the bottom card of each group.
        TKarts fan;
        for (size_t i = 0; i < cards.size(); i += kRowDealCards) fan.push_back(cards[i]);
        // A card going back into the stock vanishes under the fan's top card.
        const TPoint fanTop{stock.x + kStockFanStep * (static_cast<int>(fan.size()) - 1), stock.y};
        PlaceCardsFixD(kOffTable, stock.y, {0, 0}, 0, cards, true, false, 0, &fanTop);
        if (CardPort* top = Card(fan.back().Number)) top->SetOnClick(stockClick_);
        PlaceCardsFixD(stock.x, stock.y, {kStockFanStep, kStockFanStep}, 0, fan, false, false,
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
                           Pile(pile - 1), true, true, from);
        }
    } else {
        const TPoint at = SlotPos(pile);
        // A suit glides onto its slot and lies there under its Ace.
        PlaceCardsFixD(kOffTable, at.y, {0, 0}, 0, cards, true, false, from, &at);
        for (const TKart& kart : cards)
            if (CardPort* card = Card(kart.Number)) card->SetIsMove(false);
        PlaceCard(cards.back().Number, at);  // only the Ace shows
    }
}

TRect TTableShow::PileRect(int pile, int from) const {
    if (pile < 0 || pile >= kPileCount) return {};
    const TKarts& cards = Pile(pile);
    const TPoint stock = StockPos();
    if (pile == kStock) {
        const int groups = (static_cast<int>(cards.size()) + kRowDealCards - 1) / kRowDealCards;
        return {stock.x, stock.y, kCardWidth + kStockFanStep * std::max(0, groups - 1),
                kCardHeight};
    }
    const TPoint at = SlotPos(pile);
    if (!IsColumn(pile) || cards.empty()) return {at.x, at.y, kCardWidth, kCardHeight};
    // The union of the cards' frames: a long column wraps beside itself.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (size_t i = static_cast<size_t>(std::max(0, from)); i < cards.size(); ++i) {
        const auto [x, y] = layout_.CardPos(cards[i].Number);
        left = any ? std::min(left, x) : x;
        top = any ? std::min(top, y) : y;
        right = any ? std::max(right, x + kCardWidth) : x + kCardWidth;
        bottom = any ? std::max(bottom, y + kCardHeight) : y + kCardHeight;
        any = true;
    }
    if (!any) return {at.x, at.y, kCardWidth, kCardHeight};
    return {left, top, right - left, bottom - top};
}

}  // namespace tarlen
