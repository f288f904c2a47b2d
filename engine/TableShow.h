#pragma once
// The table as the cards show it: where each pile's cards lie, which side
// each card shows and whether it may be dragged, told to the cards through
// the card port, and the glides that take the pictures there in order. The
// presenter's layer over the game core's piles; it never changes them.

#include <array>
#include <functional>

#include "CardPort.h"
#include "GameCore.h"
#include "TableLayout.h"
#include "WindowPort.h"

namespace tarlen {

class TTableShow {
public:
    // `stockClick` is the action of the stock's clickable card.
    TTableShow(WindowPort& window, const TGameCore& core, std::function<void()> stockClick);
    TTableShow(const TTableShow&) = delete;
    TTableShow& operator=(const TTableShow&) = delete;

    const TTableLayout& Layout() const { return layout_; }
    TPoint SlotPos(int pile) const { return layout_.SlotPos(pile); }
    TPoint StockPos() const { return {layout_.StockX(), layout_.StockY()}; }
    // The cards of `pile` from `from` up, or its empty place, in table pixels.
    TRect PileRect(int pile, int from = 0) const;

    // The window closes: the cards go away and nothing is placed any more.
    void Close();
    void Open() { closing_ = false; }
    bool Closing() const { return closing_; }

    // --- what each card shows ---
    // The control of card `number`, or nullptr when there is none.
    CardPort* Card(int number) const { return window_.GetCard(number); }
    // Tells card `kart` the side it shows and whether it may be dragged.
    void ShowSide(const TKart& kart, bool movable) const;
    // Tells card `kart` the face it shows in this game's suits.
    void ShowFace(const TKart& kart) const;
    // Card `number` turned over to `side`, which lets it be dragged face up:
    // it turns over as it glides, or at once.
    void Turn(int number, uint8_t side) const;
    // Card `number` lies at `at` from now on. While placements glide its
    // picture glides to `seenAt` (where it goes out of sight, if it does).
    void PlaceCard(int number, TPoint at) { PlaceCard(number, at, at); }
    void PlaceCard(int number, TPoint at, TPoint seenAt);
    // Every card of the table its face, side and place anew.
    void ShowEveryCard();

    // --- the layout ---
    // The table changed size: the next ColodaPaint measures it anew.
    void NeedLayout() { needLayout_ = true; }
    // Lays the table out when it changed size and places every pile.
    void ColodaPaint();
    void PlaceSingleRow(int pile, int from);
    // Every card leaves the table face down, upwards, before a deal.
    void CardsOut();
    // A column too long for the table closes up its spacing to end on it,
    // and wraps only when even that is not enough; off, it wraps as it
    // always did.
    void SetFitColumns(bool on) { fitColumns_ = on; }
    bool FitColumns() const { return fitColumns_; }
    // The columns whose spacing a move changed are placed again.
    void FollowColumnSteps();

    // --- glides ---
    // The moves the player makes, undoes and redoes, a new deal and a run
    // put back are shown as glides; off, the cards jump and the row deal
    // steps as they always did. The table is the same either way.
    void SetAnimation(bool on) { animation_ = on; }
    bool Animation() const { return animation_; }
    // Placements glide now.
    bool Gliding() const { return gliding_; }
    // Card `number` sets off after `order` cards of the same deal.
    void SetGlideOrder(int number, int order) { glideOrder_[static_cast<size_t>(number)] = order; }
    // While one lives, placements glide if the player sees glides; the
    // order of a deal's cards is forgotten at its end.
    class GlideScope {
    public:
        explicit GlideScope(TTableShow& show);
        ~GlideScope();
        GlideScope(const GlideScope&) = delete;
        GlideScope& operator=(const GlideScope&) = delete;
        // Nothing glides in this scope after all.
        void Jump() { show_.gliding_ = false; }

    private:
        TTableShow& show_;
        bool was_;
    };
    // Nothing glides while a hold lives (a saved game is replayed).
    class GlideHold {
    public:
        explicit GlideHold(TTableShow& show) : show_(show) { ++show_.glidesHeld_; }
        ~GlideHold() { --show_.glidesHeld_; }
        GlideHold(const GlideHold&) = delete;
        GlideHold& operator=(const GlideHold&) = delete;

    private:
        TTableShow& show_;
    };

private:
    // `seenAt`, when given, is where the cards go out of sight in a glide.
    void PlaceCardsFixD(int x, int y, TColumnSteps steps, int limit, const TKarts& pile,
                        bool vertical, bool wrappedOnly, int from, const TPoint* seenAt = nullptr);
    // How far apart the cards of column `column` lie now.
    TColumnSteps StepsOf(int column) const;
    const TKarts& Pile(int pile) const { return core_.Piles()[static_cast<size_t>(pile)]; }

    WindowPort& window_;
    const TGameCore& core_;
    std::function<void()> stockClick_;
    TTableLayout layout_;
    bool closing_ = false;
    bool needLayout_ = false;
    bool fitColumns_ = false;
    std::array<TColumnSteps, kPileCount> laidSteps_{};  // each column's, when last laid out
    bool animation_ = false;
    int glidesHeld_ = 0;
    bool gliding_ = false;
    // The order in which the cards of a deal set off, by card number.
    std::array<int, kCardCount + 1> glideOrder_{};
};

}  // namespace tarlen
