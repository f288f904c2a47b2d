#pragma once
// What the player's aids share. Each one looks at the table as it stands off
// the window's thread (TSearchRun), says on the commentary line that it is
// looking, and is dropped by any command: TAidSearch starts and cancels the
// look, TPlayerAid is what the window cancels them all through.

#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>

#include "Engine.h"
#include "SearchRun.h"

class TPlayerAid {
public:
    virtual ~TPlayerAid() = default;
    // Drops a look in progress and takes what the aid shows off the table;
    // its answer, should it come, is not shown.
    virtual void Cancel() = 0;
    virtual bool Searching() const = 0;
    // The table changed: what the aid said of it goes from the commentary
    // line, unless the line says something else by now.
    virtual void TableChanged() = 0;
    // The change to the table is the aid's own move: it goes on.
    virtual bool Moving() const { return false; }
};

template <typename Answer>
class TAidSearch {
public:
    using Job = typename TSearchRun<Answer>::Job;
    // Runs on the window's thread and takes from the engine what the look
    // needs, as a copy; the job it gives runs on another thread.
    using Search = std::function<Job(const tarlen::TEngine&)>;
    // What the commentary says while the look runs; none leaves it be.
    using Words = QString (*)();

    TAidSearch(const tarlen::TEngine& engine, QLabel* commentary, Words searching, Search search,
               QObject* owner)
        : engine_(engine),
          commentary_(commentary),
          searching_(searching),
          search_(std::move(search)),
          run_(owner) {}

    // Looks at the present table, dropping a look already running, and
    // gives `done` the answer. False, and nothing started, with no game in
    // progress, while the card saver runs, or without a search.
    bool Start(std::function<void(const Answer&)> done) {
        Cancel();
        if (engine_.NoGame() || engine_.SaverRunning() || !search_) return false;
        if (searching_) commentary_->setText(searching_());
        run_.Start(search_(engine_), std::move(done));
        return true;
    }
    // The look stops; its words leave the commentary, unless the line says
    // something else by now.
    void Cancel() {
        if (searching_ && run_.Running() && commentary_->text() == searching_())
            commentary_->clear();
        run_.Cancel();
    }
    // The aid's answer about the table as it stands, on the commentary line.
    void Say(const QString& answer) {
        said_ = answer;
        commentary_->setText(answer);
    }
    // The answer said goes, the table having changed since.
    void Unsay() {
        if (!said_.isEmpty() && commentary_->text() == said_) commentary_->clear();
        said_.clear();
    }
    bool Running() const { return run_.Running(); }
    void SetSearch(Search search) { search_ = std::move(search); }
    const tarlen::TEngine& Engine() const { return engine_; }
    QLabel* Commentary() const { return commentary_; }

private:
    const tarlen::TEngine& engine_;
    QLabel* commentary_;
    Words searching_;
    Search search_;
    TSearchRun<Answer> run_;
    QString said_;  // the last answer put on the line
};
