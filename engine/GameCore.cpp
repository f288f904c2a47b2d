/*
 * Keeps the piles of a card game with a history and a redo list, and changes them along one path.
 * Move, Undo and Redo each test a request against the table and hand one that fits to Apply, which
 * relies on that test. Played and redone moves go onto the history; undone ones pass from it to
 * the redo list. Deal, Load and SetUp start a table afresh, but Load only queues the saved moves,
 * so RedoAll must run before the table stands as saved.
 */
#include "GameCore.h"

#include <limits>

#include "MoveRules.h"

namespace tarlen {

namespace {

constexpr int32_t kBaseScore = 3000;
constexpr int32_t kUndoPenalty = 5;
constexpr int32_t kSuitRunBonus = 1000;
constexpr int kBonusRun = 8;  // suit removals in a row that earn the bonus
constexpr int kFaceUpFrom = kCardCount - kRowDealCards;  // the last ten dealt lie face up

// Suit and rank are all a rule check gets through here. A card's side is left out, so whether
// cards lie face up has to be settled separately, by MayLift.
CardFace FaceOfKart(const TKart& kart) { return {kart.Suit, kart.Rank}; }

auto FacesOf(const TKarts& pile) {
    return [&pile](int i) { return FaceOfKart(pile[static_cast<size_t>(i)]); };
}

int Size(const TKarts& pile) { return static_cast<int>(pile.size()); }

}  // namespace

// With 120 moves, 2 undos and a run of 8 the score is 3000 - 120 - 10 + 1000 = 3870; with a run of
// 7 it is 2870.
int32_t GameScore(int32_t moveCount, int32_t undoCount, uint8_t suitRun) {
    // 32-bit arithmetic that wraps like the stored results expect, without
    // the undefined overflow of signed C++ arithmetic.
    int64_t score = int64_t{kBaseScore} - moveCount - kUndoPenalty * int64_t{undoCount};
    if (suitRun >= kBonusRun) score += kSuitRunBonus;
    return static_cast<int32_t>(static_cast<uint32_t>(score));
}

bool TGameCore::CheckGame() const {
    for (int c = kFirstColumn; c <= kLastColumn; ++c)
        if (!piles_[static_cast<size_t>(c)].empty()) return false;
    return true;
}

std::optional<TCardPlace> TGameCore::ColumnPlaceOf(int number) const {
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& column = piles_[static_cast<size_t>(c)];
        for (size_t i = 0; i < column.size(); ++i)
            if (column[i].Number == number) return TCardPlace{c, static_cast<int>(i)};
    }
    return std::nullopt;
}

bool TGameCore::CanMove(int start, const TKarts& pile) {
    return IsMovableRun(start, Size(pile), FacesOf(pile));
}

bool TGameCore::CanMoveUp(int start, const TKarts& pile) {
    return IsCompleteSuit(start, Size(pile), FacesOf(pile));
}

// Walks down from the top and stops at the first card lying face down. Six cards with the top two
// face up give 4, which is also the index of the lowest card in the face-up run; an empty column
// gives 0.
int TGameCore::FaceDownCount(int column) const {
    const TKarts& pile = piles_[static_cast<size_t>(column)];
    int first = Size(pile);
    while (first > 0 && pile[static_cast<size_t>(first - 1)].FaceUp()) --first;
    return first;
}

bool TGameCore::MayLift(int column, int index) const {
    if (!IsColumn(column)) return false;
    return tarlen::MayLift(index, Size(piles_[static_cast<size_t>(column)]), FaceDownCount(column));
}

std::vector<int> TGameCore::TargetPiles(int column, int index) const {
    std::vector<int> targets;
    if (!MayLift(column, index)) return targets;
    const TKarts& run = piles_[static_cast<size_t>(column)];
    if (CanMoveUp(index, run))
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
            if (piles_[static_cast<size_t>(slot)].empty()) targets.push_back(slot);
    if (!CanMove(index, run)) return targets;
    const int rank = run[static_cast<size_t>(index)].Rank;
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& pile = piles_[static_cast<size_t>(c)];
        if (c != column && MayTakeRun(pile.empty(), pile.empty() ? 0 : pile.back().Rank, rank))
            targets.push_back(c);
    }
    return targets;
}

std::optional<int> TGameCore::BestPile(int column, int index) const {
    const std::vector<int> targets = TargetPiles(column, index);
    if (targets.empty()) return std::nullopt;
    const TKart& head = piles_[static_cast<size_t>(column)][static_cast<size_t>(index)];
    auto first = [&](auto fits) -> std::optional<int> {
        for (int pile : targets)
            if (fits(pile, piles_[static_cast<size_t>(pile)])) return pile;
        return std::nullopt;
    };
    // A complete suit goes out; a run onto its own suit, else onto any suit,
    // else into an empty column, unless it would only leave one empty column
    // for another.
    if (auto slot = first([](int pile, const TKarts&) { return IsSlot(pile); })) return slot;
    if (auto same = first([&](int pile, const TKarts& top) {
            return IsColumn(pile) && !top.empty() && top.back().Suit == head.Suit;
        }))
        return same;
    if (auto any =
            first([](int pile, const TKarts& top) { return IsColumn(pile) && !top.empty(); }))
        return any;
    if (index == 0) return std::nullopt;
    return first([](int pile, const TKarts& top) { return IsColumn(pile) && top.empty(); });
}

std::optional<TMoveCall> TGameCore::SuitToPutOut() const {
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& column = piles_[static_cast<size_t>(c)];
        const int start = Size(column) - kSuitLength;
        if (start < 0 || !MayLift(c, start) || !CanMoveUp(start, column)) continue;
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
            if (piles_[static_cast<size_t>(slot)].empty())
                return TMoveCall{kSuitRemoval, slot, c, start, MoveMode::Play};
        // The columns share the same slots: with none free for this suit there is none for a later
        // one either, so the search ends.
        return std::nullopt;
    }
    return std::nullopt;
}

bool TGameCore::CanCarryOut(const TMoveItem& move) const {
    return MoveFits(move.MoveType, move.FromPile, move.ToPile, move.Count);
}

bool TGameCore::MoveFits(int moveType, int fromPile, int toPile, int count) const {
    // A row deal names the stock twice, so it has to be settled before the test that refuses equal
    // piles. Its count is not looked at.
    if (moveType == kRowDeal)
        return fromPile == kStock && toPile == kStock && piles_[kStock].size() >= kRowDealCards;
    if (moveType != kColumnMove && moveType != kSuitRemoval) return false;
    if (!IsColumn(fromPile) || (moveType == kColumnMove ? !IsColumn(toPile) : !IsSlot(toPile)))
        return false;
    if (fromPile == toPile) return false;
    const TKarts& source = piles_[static_cast<size_t>(fromPile)];
    const int start = Size(source) - count;
    // Only a run that may be lifted moves; face-down cards may match by chance.
    if (count < 1 || !MayLift(fromPile, start)) return false;

    const TKarts& target = piles_[static_cast<size_t>(toPile)];
    if (moveType == kSuitRemoval) return target.empty() && CanMoveUp(start, source);
    if (!CanMove(start, source)) return false;
    return MayTakeRun(target.empty(), target.empty() ? 0 : target.back().Rank,
                      source[static_cast<size_t>(start)].Rank);
}

bool TGameCore::UndoFits(const TMoveCall& call) const {
    if (history_.empty()) return false;
    if (call.MoveType == kRowDeal) {
        // Taking a row back lifts one card off each column, and DealRow reads each column's top
        // without asking whether there is one.
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            if (piles_[static_cast<size_t>(c)].empty()) return false;
        return call.FromPile == kStock && call.ToPile == kStock;
    }
    const int from = call.FromPile;
    // In an undo the cards come from where the move had put them, a column or, for a suit, a slot,
    // and go back to a column.
    const bool fromFits = call.MoveType == kColumnMove
                              ? IsColumn(from)
                              : call.MoveType == kSuitRemoval && IsSlot(from);
    if (!fromFits || !IsColumn(call.ToPile) || from == call.ToPile) return false;
    // A record with count 0 would give a Start equal to the pile's size, one with too large a
    // count a negative Start; both are refused.
    return call.Start >= 0 && call.Start < Size(piles_[static_cast<size_t>(from)]);
}

bool TGameCore::CallFits(const TMoveCall& call) const {
    if (call.Mode == MoveMode::Undo) return UndoFits(call);
    // FromPile indexes the piles just below, ahead of the range tests in MoveFits, so it is
    // bounded here first.
    if (call.FromPile < 0 || call.FromPile >= kPileCount) return false;
    // A row deal moves the top ten whatever `Start` says.
    const int count = call.MoveType == kRowDeal
                          ? kRowDealCards
                          : Size(piles_[static_cast<size_t>(call.FromPile)]) - call.Start;
    return MoveFits(call.MoveType, call.FromPile, call.ToPile, count);
}

TChange TGameCore::Move(const TMoveCall& call) {
    if (!CallFits(call)) return {};
    return Apply(call);
}

TChange TGameCore::Undo() {
    if (history_.empty()) return {};
    const TMoveItem last = history_.back();
    if (last.ToPile >= kPileCount) return {};
    const int start = Size(piles_[last.ToPile]) - last.Count;
    // TMoveCall lists ToPile before FromPile, so handing over the record's FromPile first turns
    // the move round.
    const TMoveCall call{last.MoveType, last.FromPile, last.ToPile, start, MoveMode::Undo};
    // Refusal has to come before the redo list and the counter change, so that a failed undo
    // leaves no trace.
    if (!UndoFits(call)) return {};
    redoList_.push_back(last);
    // A counter read from a saved game may stand anywhere the reader takes;
    // at its largest it stays, for one wrapped below zero would be refused.
    if (undoCount_ < std::numeric_limits<int32_t>::max()) ++undoCount_;
    return Apply(call);
}

TChange TGameCore::Redo() {
    if (redoList_.empty()) return {};
    const TMoveItem next = redoList_.back();
    // Records may come from a saved game: one that does not fit is never played.
    if (!CanCarryOut(next)) return {};
    // The record holds only a count, so the start is worked out from the pile's present size.
    const int start = Size(piles_[next.FromPile]) - next.Count;
    return Apply({next.MoveType, next.ToPile, next.FromPile, start, MoveMode::Redo});
}

bool TGameCore::RedoAll() {
    while (!redoList_.empty())
        if (!Redo().Done) return false;
    return true;
}

TChange TGameCore::Apply(const TMoveCall& call) {
    TChange change{true, call};
    const bool undo = call.Mode == MoveMode::Undo;
    TKarts& source = piles_[static_cast<size_t>(call.FromPile)];
    TKarts& target = piles_[static_cast<size_t>(call.ToPile)];
    if (call.Mode == MoveMode::Play) redoList_.clear();
    const int m = Size(source) - call.Start;
    // WasFaceUp starts as kBackShown and is corrected further down once the card left on top is
    // known; a row deal or an emptied column keeps this value.
    if (!undo)
        history_.push_back({static_cast<uint8_t>(call.MoveType),
                            static_cast<uint8_t>(call.FromPile), static_cast<uint8_t>(call.ToPile),
                            static_cast<uint8_t>(m), kBackShown});

    if (call.MoveType == kRowDeal) {
        DealRow(undo);
        change.Count = kRowDealCards;
    } else {
        // Undone, the card this move turned up turns back.
        if (undo && !target.empty() && target.back().FaceUp() &&
            history_.back().WasFaceUp == kBackShown) {
            // Done before the cards return, while the turned card is still the target's top.
            target.back().Side = kBackShown;
            change.Turned = target.back().Number;
            change.TurnedTo = kBackShown;
        }
        if (call.MoveType == kSuitRemoval) change.SuitMoved = source.back().Suit;
        target.insert(target.end(), source.begin() + call.Start, source.end());
        source.resize(static_cast<size_t>(call.Start));
        change.Count = m;
        // Five cards and three new ones make 8, less 3 gives 5, the index of the first card moved.
        change.Start = Size(target) - m;
        if (!undo) {
            if (!source.empty()) {
                // The side is noted before the card is turned, for an undo turns it back only if
                // it had lain face down.
                history_.back().WasFaceUp = source.back().Side;
                if (!source.back().FaceUp()) {
                    source.back().Side = kFaceShown;
                    change.Turned = source.back().Number;
                    change.TurnedTo = kFaceShown;
                }
            }
            suitRun_ = call.MoveType == kSuitRemoval ? static_cast<uint8_t>(suitRun_ + 1) : 0;
        }
    }
    // Dropped last, because the entry's WasFaceUp was needed above.
    if (undo) history_.pop_back();
    if (call.Mode == MoveMode::Redo && !redoList_.empty()) redoList_.pop_back();
    return change;
}

void TGameCore::DealRow(bool undo) {
    TKarts& stock = piles_[kStock];
    if (undo) {
        // The deal gave column 1 the stock's top card, so column 10 returns its card first and
        // column 1 last, which restores the stock's order.
        for (int c = kLastColumn; c >= kFirstColumn; --c) {
            TKarts& column = piles_[static_cast<size_t>(c)];
            column.back().Side = kBackShown;
            stock.push_back(column.back());
            column.pop_back();
        }
        return;
    }
    const size_t size = stock.size();
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        // Counts down from the stock's top: column 1 takes the last card, column 10 the tenth from
        // the end.
        TKart kart = stock[size - static_cast<size_t>(c)];
        kart.Side = kFaceShown;
        piles_[static_cast<size_t>(c)].push_back(kart);
    }
    DecLgh(stock, kRowDealCards);
}

int TGameCore::DealtPile(int i) {
    if (i < kStockCards) return kStock;
    // The first card after the stock goes to column 1, the tenth to column 10, the eleventh to
    // column 1 again. Ten dealt in succession therefore reach every column once, as the last ten
    // do.
    return kFirstColumn + (i - kStockCards) % kRowDealCards;
}

void TGameCore::Deal(const TDealOrder& order, int suits) {
    dealOrder_ = order;
    suits_ = ValidSuits(suits);
    for (TKarts& pile : piles_) pile.clear();
    history_.clear();
    redoList_.clear();
    undoCount_ = 0;
    suitRun_ = 0;
    for (int i = 0; i < kCardCount; ++i) {
        const int number = order[static_cast<size_t>(i)];
        if (!IsCardNumber(number)) continue;
        const CardSide side = i >= kFaceUpFrom ? kFaceShown : kBackShown;
        piles_[static_cast<size_t>(DealtPile(i))].push_back(MakeKart(number, side, suits_));
    }
}

bool TGameCore::Load(const SavedGame& game) {
    // Deal clears the table, so a bad order has to be turned away before it.
    if (!IsDealOrder(game.DealOrder)) return false;
    Deal(game.DealOrder, game.Suits);
    undoCount_ = game.UndoCount;
    suitRun_ = game.SuitRun;
    // Saved moves A, B, C are queued as C, B, A, since Redo takes from the back.
    redoList_.assign(game.Moves.rbegin(), game.Moves.rend());
    return true;
}

// Moves that fitted before a refused one stay played. The argument must not be this core's own
// redo list, which is emptied before it is copied.
bool TGameCore::ReplayLoaded(const std::vector<TMoveItem>& redo) {
    // Only what the table can take is queued: the records come from a file.
    const bool whole = RedoAll();
    redoList_.clear();
    if (whole) redoList_ = redo;
    return whole;
}

bool TGameCore::Resume(const SavedGame& game, const std::vector<TMoveItem>& redo) {
    return Load(game) && ReplayLoaded(redo);
}

bool TGameCore::IsTable(const TPiles& piles) {
    std::array<bool, kCardCount + 1> used{};
    for (const TKarts& pile : piles)
        for (const TKart& kart : pile) {
            // The range test comes first because the number serves as an index into `used`.
            if (!IsCardNumber(kart.Number) || used[kart.Number]) return false;
            used[kart.Number] = true;
        }
    return true;
}

// Each card is made anew from its number and side; the suit and rank in the given record are not
// passed on. `piles` must not be this core's own, for each pile is cleared before it is read.
bool TGameCore::SetUp(const TPiles& piles, int suits) {
    if (!IsTable(piles)) return false;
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
    return true;
}

}  // namespace tarlen
