#pragma once
// The fair player: it sees the table as a player does and never undoes. Its
// choices are the best lines of the moves whose outcome it can know, each
// with another first move and followed up to the first card it turns over,
// and, while the stock lasts, a row dealt now. It judges each by what may
// turn up: on tables dealt at random from the unseen cards, it plays the
// choice and then goes on as its fast policy would, seeing only what that
// table would show, and takes the fitted chance of a win (FairValue.h) where
// the best line it sees from there ends. It plays the choice with the best
// chance, guarded against choices that are very bad on some cards, and
// looks again whenever a card turns over.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "FairSearch.h"
#include "GameLink.h"
#include "Position.h"

namespace tarlen::solver {

// What a player sees of a column: how many cards lie face down, and the
// face-up cards bottom first. A face-down card has no identity here at all.
struct SeenColumn {
    int down = 0;
    std::vector<Code> up;
};

struct TableView {
    std::array<SeenColumn, kColumns> columns;
    int stockCards = 0;         // how many, not which
    std::vector<int> suitsOut;  // the suit of each complete suit put out
    int suits = kFourSuits;     // of the game: the faces the unseen cards can show
};

TableView ViewOf(const TGameCore& game);

// Equal for tables a player cannot tell apart, whatever lies face down.
uint64_t SeenHash(const TableView& view);

// The tables of `game`, from its deal (or the table it was set up on) to
// now: its history undone move by move on a copy of the game.
SeenTables TablesOfGame(const TGameCore& game);

// The player gets stronger above all the further it looks for its lines
// (at 50 000 positions it won half as many deals as at 500 000); a long
// playout of a weak policy judges worse than a short one of a strong one.
// As set, about two and a half seconds a game on one core here.
struct FairSettings {
    uint64_t planNodes = 500'000;  // positions looked at for the lines to judge
    size_t candidates = 6;         // lines, each with another first move, to judge
    // Tables dealt from the unseen cards per judgement; a row dealt now is
    // judged on them too, its ten cards drawn with the rest. More or fewer
    // changed nothing beyond noise (deals 1-200 at four suits: 5 won 27,
    // 20 won 28, 10 won 29; 40 for the judgements a row is in won 31).
    int samples = 10;
    uint64_t rolloutNodes = 3000;  // the fast policy's look-ahead for each line it plays
    int rolloutSteps = 1;          // lines it plays on each table after a choice
    int afterDealSteps = 3;        // at most, after it deals a row
    uint64_t lastNodes = 4000;     // the look-ahead where it stops
    int guardPercent = 25;         // of a choice's score taken from its worst quarter
    // Four suits: where a playout stops, the learnt chance (LearntValue.h)
    // in place of the hand-set value's. Off: as fitted, it predicts its own
    // games no better and won 13.0% of deals 1-200 against 14.5%.
    bool learnt = false;
};

class FairPlayer {
public:
    explicit FairPlayer(uint32_t seed, FairSettings settings = {});

    // From now on its looks stop short at `halt`, and a choice is made on
    // what was seen by then.
    void SetHalt(const Halt& halt) { halt_ = halt; }

    // The move to play, or nothing when no move improves the table and the
    // stock is empty. A move never leads back to a table of `met`, which
    // holds the present one.
    std::optional<Move> Choose(const TableView& view, const SeenTables& met);
    // A table agreeing with `view`, its unseen cards in a random order.
    Position Sample(const TableView& view);

private:
    // Which of `choices` promises most.
    size_t Judge(const TableView& view, const std::vector<std::vector<Move>>& choices);

    std::mt19937 random_;
    FairSettings settings_;
    Halt halt_;
    // The rest of the line being played, each move with the seen table it
    // is meant for: a table that differs from it means a fresh look.
    std::vector<std::pair<Move, uint64_t>> plan_;
    size_t next_ = 0;
};

struct FairGame {
    bool won = false;
    int moves = 0;
    int suitsOut = 0;
};

// A game this long goes round in circles: it is given up as lost.
constexpr int kMaxFairMoves = 1000;

// Lets `player` play `game` to a win or until it has no move left or
// `maxMoves` are made; it remembers the tables it meets. `afterMove`, when
// given, sees the game after each move.
FairGame PlayFair(TGameCore& game, FairPlayer& player, int maxMoves = kMaxFairMoves,
                  const std::function<void(const TGameCore&)>& afterMove = {});

}  // namespace tarlen::solver
