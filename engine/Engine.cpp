// The presenter's commands: the deal, moves shown as the core makes them,
// undo and redo, the drag, and the end of a game.

#include "Engine.h"

#include <chrono>
#include <random>

#include "MoveRules.h"
#include "Shuffle.h"

namespace tarlen {

namespace {

constexpr int kDealStep = 40;  // a dealt card glides in steps of this

// A deal nobody chose: any number, drawn from the clock.
uint32_t RandomDealNumber() {
    std::mt19937 random(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<uint32_t>(kFirstDealNumber, kLastDealNumber)(random);
}

}  // namespace

TEngine::TEngine(WindowPort& window)
    : window_(window), show_(window, core_, [this] { Card1Click(); }), keys_(*this) {}

void TEngine::Open() {
    show_.Open();
    noGame_ = true;
    core_ = TGameCore();  // nothing on the table, nothing to undo or redo
}

void TEngine::RelayOut() {
    saver_.Stop();
    CancelLift();
    show_.NeedLayout();
    ColodaPaint();
}

void TEngine::Close() {
    CancelLift();
    noGame_ = true;
    saver_.Stop();
    show_.Close();
}

void TEngine::SetFitColumns(bool on) {
    if (show_.FitColumns() == on) return;
    show_.SetFitColumns(on);
    if (!noGame_) RelayOut();  // an empty table looks the same either way
}

void TEngine::Button2Click(TDealMode mode) {
    RunCommand([&] {
        if (Dragging() || mode == TDealMode::Loaded) return;
        dealMode_ = mode;
        InitCard();
    });
}

void TEngine::DealNumbered(uint32_t number) {
    RunCommand([&] {
        if (Dragging()) return;
        dealMode_ = TDealMode::NewGame;
        chosenNumber_ = number;
        InitCard();
        chosenNumber_ = 0;  // also when the question before the deal said No
    });
}

bool TEngine::LoadGame(const SavedGame& game) {
    if (saver_.Running() || !IsDealOrder(game.DealOrder)) return false;
    dealMode_ = TDealMode::Loaded;
    InitCard(&game);
    return true;
}

bool TEngine::ResumeGame(const SavedGame& game, const std::vector<TMoveItem>& redo,
                         uint32_t dealNumber) {
    if (!LoadGame(game)) return false;
    core_.ReplayLoaded(redo);
    dealNumber_ = dealNumber;
    window_.ShowDeal(dealNumber_, Suits());
    ShowTable();
    return true;
}

void TEngine::FinishWonGame() {
    if (!noGame_ && CheckGame()) EndOfGame();
}

bool TEngine::SetUpTable(const TPiles& piles, int suits) {
    if (!TGameCore::IsTable(piles)) return false;
    CancelLift();
    core_.SetUp(piles, suits);
    noGame_ = false;
    TellCommands();
    ShowScore();
    show_.NeedLayout();
    show_.ShowEveryCard();
    keys_.FollowTable();
    return true;
}

void TEngine::InitCard(const SavedGame* loaded) {
    if (saver_.Running()) return;
    CancelLift();
    const bool replacesGame = loaded == nullptr && !noGame_;
    if ((rules_ & kAskBeforeRestart) && replacesGame && !window_.AskSure()) return;

    show_.CardsOut();
    TDealOrder order = DealOrder();
    int suits = Suits();
    if (loaded == nullptr) {
        if (!(rules_ & kNoSettingsBeforeDeal)) window_.OpenSettings();
        // After the dialog, so a choice made there applies to this deal.
        if (dealMode_ == TDealMode::NewGame) {
            suits = nextSuits_;
            dealNumber_ = chosenNumber_ != 0 ? chosenNumber_ : window_.NewDealNumber();
            if (dealNumber_ < kFirstDealNumber || dealNumber_ > kLastDealNumber)
                dealNumber_ = RandomDealNumber();
            order = ShuffledDeal(dealNumber_);
        }
        window_.ShowSpeech(kSpeechDealt);
    } else {
        dealNumber_ = 0;
        suits = ValidSuits(loaded->Suits);
        window_.ShowSpeech(kSpeechClear);
    }
    window_.ShowDeal(dealNumber_, suits);
    if (loaded != nullptr)
        core_.Load(*loaded);
    else
        core_.Deal(order, suits);

    TellCommands();
    for (Command command : {Command::Save, Command::Load, Command::Restart})
        window_.SetEnabled(command, true);
    ShowScore();

    // A loaded game is replayed at once after its deal: only a new deal glides.
    TTableShow::GlideScope glide(show_);
    if (loaded != nullptr) glide.Jump();
    const bool dealGlides = show_.Gliding();
    const TPoint stock = show_.StockPos();
    std::array<size_t, kPileCount> dealt{};  // cards dealt to each pile so far
    for (int i = 0; i < kCardCount; ++i) {
        const int number = DealOrder()[static_cast<size_t>(i)];
        if (!IsCardNumber(number)) continue;  // an order never shuffled deals nothing
        const int pile = TGameCore::DealtPile(i);
        const TKart& kart = Piles()[static_cast<size_t>(pile)][dealt[static_cast<size_t>(pile)]++];
        show_.ShowFace(kart);
        show_.ShowSide(kart, kart.FaceUp());
        if (CardPort* card = show_.Card(number)) {
            card->SetOnClick({});
            // Shown as glides, the columns' cards fly from the stock in deal order.
            if (dealGlides && pile != kStock) {
                card->Place(stock.x, stock.y);
                show_.SetGlideOrder(number, i - kStockCards);
            }
        }
    }
    noGame_ = false;
    ColodaPaint();
    window_.GameChanged(GameEvent::Dealt);
}

void TEngine::ColodaPaint() {
    show_.ColodaPaint();
    keys_.FollowTable();
}

void TEngine::Card1Click() {
    CancelLift();
    if (Dragging()) return;
    MoveColumn(kRowDeal, kStock, kStock, 0, MoveMode::Play);
}

bool TEngine::MoveColumn(int moveType, int toPile, int fromPile, int start, MoveMode mode) {
    return ShowMove(core_.Move({moveType, toPile, fromPile, start, mode}));
}

bool TEngine::ShowMove(const TChange& change) {
    if (!change.Done) return false;
    const MoveMode mode = change.Call.Mode;
    {
        // The move shows as glides up to the end of the game or the next move.
        const TTableShow::GlideScope glide(show_);
        if (change.Call.MoveType == kRowDeal)
            DealRow(mode);
        else
            ShowRunMoved(change);
        // A column that grew or shrank may now lie closer or wider.
        show_.FollowColumnSteps();
        ShowScore();
        TellCommands();
        keys_.FollowTable();
    }
    if (mode == MoveMode::Play) window_.GameChanged(GameEvent::Moved);
    if (mode == MoveMode::Undo) window_.GameChanged(GameEvent::Undone);
    if (mode == MoveMode::Redo) window_.GameChanged(GameEvent::Redone);
    if (CheckGame())
        EndOfGame();
    else if (autoSuits_ && mode == MoveMode::Play)
        PutOutCompleteSuits();
    return true;
}

void TEngine::ShowRunMoved(const TChange& change) {
    const TMoveCall& call = change.Call;
    const bool undo = call.Mode == MoveMode::Undo;
    if (change.Turned != 0) show_.Turn(change.Turned, change.TurnedTo);
    const TKarts& target = Piles()[static_cast<size_t>(call.ToPile)];
    if (change.SuitMoved != 0) {
        const TPoint slot = SlotPos(call.FromPile);
        for (size_t i = static_cast<size_t>(change.Start); i < target.size(); ++i)
            if (CardPort* card = show_.Card(target[i].Number)) {
                // Out, a suit may not be dragged; back, hidden under its Ace,
                // it leaves from the slot.
                card->SetIsMove(undo);
                if (undo && show_.Gliding()) card->Place(slot.x, slot.y);
            }
    }
    show_.PlaceSingleRow(call.ToPile, change.Start);
}

void TEngine::DealRow(MoveMode mode) {
    const TKarts& stock = Piles()[kStock];
    const TPoint from = show_.StockPos();
    if (mode == MoveMode::Undo) {
        // The stock holds the row again, column 10's card lowest: the card
        // that dealt it clicks no more, and the row turns face down.
        const size_t size = stock.size();
        if (size >= 2 * kRowDealCards)
            if (CardPort* card = show_.Card(stock[size - 2 * kRowDealCards].Number))
                card->SetOnClick({});
        for (int c = kLastColumn; c >= kFirstColumn; --c) {
            const int number = stock[size - static_cast<size_t>(c)].Number;
            show_.Turn(number, kBackShown);
            if (CardPort* card = show_.Card(number)) card->SetOnClick({});
        }
        show_.PlaceSingleRow(kStock, 0);
        return;
    }
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const TKarts& column = Piles()[static_cast<size_t>(c)];
        const int number = column.back().Number;
        if (CardPort* card = show_.Card(number)) {
            card->SetIsMove(true);
            card->SetOnClick({});
            if (show_.Gliding()) {
                // It sets off face up from the stock once the cards for the
                // columns on its left have.
                card->Place(from.x, from.y);
                card->SetCardState(kFaceShown);
                show_.SetGlideOrder(number, c - kFirstColumn);
            } else if (mode == MoveMode::Play) {
                // It leaves the stock face up and glides onto its column.
                const TPoint to = column.size() > 1
                                      ? Layout().CardPos(column[column.size() - 2].Number)
                                      : SlotPos(c);
                card->Place(from.x, from.y);
                card->BringToFront();
                card->SetCardState(kFaceShown);
                card->MoveTo(to.x, to.y, 0, kDealStep);
            } else {
                card->SetCardState(kFaceShown);
            }
        }
        show_.PlaceSingleRow(c, static_cast<int>(column.size()) - 1);
    }
    show_.PlaceSingleRow(kStock, 0);
}

void TEngine::ShowScore() { window_.ShowCounters(MoveCount(), UndoCount()); }

void TEngine::TellCommands() {
    window_.SetEnabled(Command::Undo, !History().empty());
    window_.SetEnabled(Command::Redo, !RedoList().empty());
}

void TEngine::ShowTable() {
    show_.ShowEveryCard();
    keys_.FollowTable();
    ShowScore();
    TellCommands();
}

void TEngine::UndoMov() {
    RunCommand([this] {
        CancelLift();  // a run lifted by keys goes back; one held by the mouse waits
        if (!Dragging()) ShowMove(core_.Undo());
    });
}

void TEngine::RedoMov() {
    RunCommand([this] {
        CancelLift();  // a run lifted by keys goes back; one held by the mouse waits
        if (!Dragging()) ShowMove(core_.Redo());
    });
}

void TEngine::RedoAllAtOnce() {
    RunCommand([this] {
        CancelLift();
        if (Dragging() || RedoList().empty()) return;
        core_.RedoAll();
        ShowTable();
        window_.GameChanged(GameEvent::Redone);
        // Only the last move can have won: no record fits a table without columns.
        if (CheckGame()) EndOfGame();
    });
}

void TEngine::FormKeyPress(char32_t key) {
    RunCommand([&] {  // a key press ends the card saver
        if (key == U'r' || key == U'R')
            RedoMov();
        else if (key == U'u' || key == U'U')
            UndoMov();
    });
}

TDropTarget TEngine::TargetAt(int pile) const {
    const TKarts& cards = Piles()[static_cast<size_t>(pile)];
    // A run goes onto the top card, or into an empty column's place.
    const TPoint at =
        IsColumn(pile) && !cards.empty() ? Layout().CardPos(cards.back().Number) : SlotPos(pile);
    return {at.x, at.y, pile};
}

std::vector<TDropTarget> TEngine::FindTargets(int column, int index) const {
    std::vector<TDropTarget> targets;
    for (int pile : core_.TargetPiles(column, index)) targets.push_back(TargetAt(pile));
    return targets;
}

std::optional<TDropTarget> TEngine::BestPlace(int column, int index) const {
    const std::optional<int> pile = core_.BestPile(column, index);
    if (!pile) return std::nullopt;
    return TargetAt(*pile);
}

bool TEngine::AutoMove(int number) {
    bool moved = true;  // the double-click only ends the card saver
    RunCommand([&] {
        CancelLift();
        if (Dragging()) return;
        const std::optional<TCardPlace> place = core_.ColumnPlaceOf(number);
        moved = false;
        if (!place) return;
        const std::optional<int> pile = core_.BestPile(place->Pile, place->Index);
        if (!pile) {
            window_.ShowSpeech(kSpeechNowhere);
            return;
        }
        moved = MoveColumn(IsSlot(*pile) ? kSuitRemoval : kColumnMove, *pile, place->Pile,
                           place->Index, MoveMode::Play);
    });
    return moved;
}

void TEngine::PutOutCompleteSuits() {
    // A move of its own, counted and undone as the player's would be; it
    // puts out any further suit itself.
    if (const std::optional<TMoveCall> call = core_.SuitToPutOut())
        MoveColumn(call->MoveType, call->ToPile, call->FromPile, call->Start, MoveMode::Play);
}

void TEngine::MCard1BeginMove(int number, int x, int y) {
    CancelLift();  // a run held by keys goes back first
    // The press lifts only a run the rules let be lifted, whatever the card
    // itself lets the mouse do; otherwise it holds nothing until released.
    const std::optional<TCardPlace> place = core_.ColumnPlaceOf(number);
    if (!place || !LiftRun(place->Pile, place->Index, x, y, DragState::Mouse)) drag_.Press();
}

void TEngine::MCard1InMove(int x, int y) {
    if (drag_.ByMouse()) window_.MoveDragPicture(x, y);
}

void TEngine::MCard1EndMove(int x, int y) {
    const TDropTarget* near = drag_.TargetNear(x, y);
    PutDown(near ? std::optional<TDropTarget>(*near) : std::nullopt);
}

bool TEngine::LiftRun(int column, int index, int x, int y, DragState by) {
    if (!core_.MayLift(column, index)) return false;
    const TKarts& cards = Piles()[static_cast<size_t>(column)];
    std::vector<TDropTarget> targets = FindTargets(column, index);
    const int places = static_cast<int>(targets.size());
    drag_.Lift(by, column, index, static_cast<int>(cards.size()) - index, std::move(targets));
    // The run travels as one picture; its cards stay hidden until the drop.
    std::vector<int> run;
    for (size_t i = static_cast<size_t>(index); i < cards.size(); ++i) {
        run.push_back(cards[i].Number);
        if (CardPort* card = show_.Card(cards[i].Number)) card->SetVisible(false);
    }
    window_.ShowDragPicture(x, y, run);
    window_.ShowSpeech(places == 0 ? kSpeechNowhere : places);
    return true;
}

void TEngine::PutDown(std::optional<TDropTarget> chosen) {
    const TMoveRecord held = drag_.Drop();
    window_.ShowSpeech(kSpeechClear);
    window_.HideDragPicture();
    const int moveType = chosen && chosen->Pile > kLastColumn ? kSuitRemoval : kColumnMove;
    if (chosen && MoveColumn(moveType, chosen->Pile, held.FromPile, held.FromIndex, MoveMode::Play))
        return;
    if (IsColumn(held.FromPile)) {
        const TTableShow::GlideScope glide(show_);
        show_.PlaceSingleRow(held.FromPile, held.FromIndex);  // the run goes back
    }
}

void TEngine::CancelLift() {
    if (!drag_.ByKeys()) return;
    PutDown(std::nullopt);
    window_.CursorChanged();  // the mark and the places offered go with the run
}

void TEngine::EndOfGame() {
    window_.GameChanged(GameEvent::Won);  // counted before the saver, which may run long
    window_.ProcessEvents();
    window_.ShowWin();
    noGame_ = true;
    window_.ShowChampions(Score());
}

SavedGame SavedGameOf(const TEngine& engine) { return SavedGameOf(engine.Core()); }

KeptGame KeptGameOf(const TEngine& engine, KeptCount count) {
    return {SavedGameOf(engine), engine.RedoList(), engine.DealNumber(), count};
}

void ReplaySavedGame(TEngine& engine, const std::function<void(int)>& beforeMove) {
    const TEngine::GlideHold atOnce(engine);  // a replay keeps its own pace
    const int moves = static_cast<int>(engine.RedoList().size());
    for (int i = 0; i < moves; ++i) {
        if (beforeMove) beforeMove(i);
        if (engine.Closing()) return;
        engine.RedoMov();
    }
}

}  // namespace tarlen
