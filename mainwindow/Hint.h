#pragma once
// The hint: the fair player's move on the table as the player sees it,
// searched off the window's thread and shown for about a second as frames on
// the table and in words on the commentary line. A hint is no move: nothing
// in the game changes.

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "HintMarks.h"
#include "HintSentence.h"
#include "PlayerAid.h"

class QLabel;
class QTimer;

using HintJob = TAidSearch<HintMove>::Job;
// Takes from the engine all the search needs, as a copy without the hidden
// cards; the job ends soon once told it is cancelled.
using HintSearch = TAidSearch<HintMove>::Search;

class THint : public QObject, public TPlayerAid {
public:
    // The frames go to `marks`, over the table's cards.
    THint(const tarlen::TEngine& engine, THintMarks* marks, QLabel* commentary, HintSearch search);

    // Starts a search on the present table; one already running is dropped.
    void Start();
    // Drops a search in progress and takes the marks off the table.
    void Cancel() override;
    void TableChanged() override { search_.Unsay(); }

    bool Searching() const override { return search_.Running(); }
    bool Shown() const { return marks_->isVisible(); }
    const HintMove& LastMove() const { return last_; }
    const std::vector<QRect>& Frames() const { return marks_->Frames(); }
    void SetSearch(HintSearch search) { search_.SetSearch(std::move(search)); }
    // Runs when the hint found no useful move left.
    void SetOnNoMoves(std::function<void()> onNoMoves) { onNoMoves_ = std::move(onNoMoves); }
    // Frames `move` on the table as it stands until the next command or
    // change, as the hint would show it.
    void Mark(const HintMove& move);

    // The commentary while a hint is searched.
    static QString ThinkingWords();
    static constexpr int kShowMs = 1200;

private:
    void Finished(const HintMove& move);
    // What the player sees of the table, to tell whether it changed meanwhile.
    std::vector<int> SeenTable() const;
    std::vector<QRect> FramesOf(const HintMove& move) const;
    // The engine's frame of the cards of `pile` from `from` up, or its place.
    QRect PileRect(int pile, int from = 0) const;

    const tarlen::TEngine& engine_;
    THintMarks* marks_;
    QTimer* hide_;
    TAidSearch<HintMove> search_;
    std::vector<int> startedOn_;
    HintMove last_;
    std::function<void()> onNoMoves_;
};
