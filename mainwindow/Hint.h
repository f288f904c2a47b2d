#pragma once
// The hint: the fair player's move on the table as the player sees it,
// searched off the window's thread and shown for about a second as frames on
// the table and in words on the commentary line. A hint is no move: nothing
// in the game changes.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <vector>

#include "Engine.h"
#include "HintSentence.h"
#include "SearchRun.h"

class QLabel;
class QTimer;

// Runs on the window's thread and takes from the engine all the search needs,
// as a copy without the hidden cards; the job it gives runs on another thread
// and ends soon once told it is cancelled.
using HintJob = TSearchRun<HintMove>::Job;
using HintSearch = std::function<HintJob(const tarlen::TEngine&)>;

// The frames of a hint, over the cards.
class THintMarks : public QWidget {
public:
    explicit THintMarks(QWidget* table);
    void Show(std::vector<QRect> frames);
    const std::vector<QRect>& Frames() const { return frames_; }
    // The hint's own colour, unlike the keyboard's mark.
    static QColor Colour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QRect> frames_;
};

class THint : public QObject {
public:
    THint(const tarlen::TEngine& engine, QWidget* table, QLabel* commentary, HintSearch search);

    // Starts a search on the present table; one already running is dropped.
    void Start();
    // Drops a search in progress and takes the marks off the table.
    void Cancel();

    bool Searching() const { return run_.Running(); }
    bool Shown() const { return marks_->isVisible(); }
    const HintMove& LastMove() const { return last_; }
    const std::vector<QRect>& Frames() const { return marks_->Frames(); }
    void SetSearch(HintSearch search) { search_ = std::move(search); }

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
    QLabel* commentary_;
    HintSearch search_;
    THintMarks* marks_;
    QTimer* hide_;
    TSearchRun<HintMove> run_;
    std::vector<int> startedOn_;
    HintMove last_;
};
