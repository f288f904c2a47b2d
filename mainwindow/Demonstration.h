#pragma once
// "Демонстрация": the fair player plays the game on the table from where it
// stands, one move about every half second, each said on the commentary
// line in the hint's words; or a given line of moves (the win the analysis
// found) is played the same way. Its moves are the game's own, made through
// the engine, so they glide, can be undone and are kept. Its look-ahead
// runs off the window's thread, and any key, click or command stops it at
// once, the table as it stands.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "HintSentence.h"
#include "PlayerAid.h"

class QLabel;
class QTimer;

// The fair player's move on the table as the player sees it (SolverHintSearch).
using DemonstrationSearch = TAidSearch<HintMove>::Search;

class TDemonstration : public QObject, public TPlayerAid {
public:
    TDemonstration(tarlen::TEngine& engine, QLabel* commentary, DemonstrationSearch search,
                   QObject* parent);

    // The fair player plays on from the table as it stands; false, nothing
    // started, with no game in progress or while the card saver runs.
    bool Start();
    // `line` is played from the table as it stands, to its end.
    bool StartLine(std::vector<tarlen::solver::Move> line);
    void Cancel() override;
    bool Searching() const override { return running_; }
    bool Running() const { return running_; }
    // A change to the table that is not its own move stops it.
    void TableChanged() override;
    bool Moving() const override { return moving_; }

    void SetSearch(DemonstrationSearch search) { search_.SetSearch(std::move(search)); }
    // Between two moves; tests go faster.
    void SetPace(int ms) { paceMs_ = ms; }
    // Runs before each move it makes: the game is no longer the player's.
    void SetOnMove(std::function<void()> onMove) { onMove_ = std::move(onMove); }
    // Runs when it stops for want of a useful move.
    void SetOnNoMoves(std::function<void()> onNoMoves) { onNoMoves_ = std::move(onNoMoves); }
    int MovesMade() const { return movesMade_; }

    static constexpr int kPaceMs = 500;
    static QString NoMovesWords();

protected:
    // Any key or click stops it, and goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Begin();
    // The next move: looked for, or taken from the line.
    void Step();
    // `move` is played once the pace allows.
    void Ready(const HintMove& move);
    void Play();
    // It stops, saying `words` unless they are empty.
    void Stop(const QString& words);

    tarlen::TEngine& engine_;
    QLabel* commentary_;
    QTimer* pace_;
    TAidSearch<HintMove> search_;
    std::vector<tarlen::solver::Move> line_;
    size_t next_ = 0;
    bool fromLine_ = false;
    bool running_ = false;
    bool moving_ = false;
    HintMove ready_;
    QElapsedTimer sinceMove_;
    int paceMs_ = kPaceMs;
    int movesMade_ = 0;
    std::function<void()> onMove_;
    std::function<void()> onNoMoves_;
};
