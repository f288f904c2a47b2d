#pragma once
// One search at a time off the window's thread. Its answer reaches the
// window's thread unless it was cancelled first; a cancel also tells the
// job itself, through the flag it is given, so that it stops at once
// rather than run on unseen (and keep the program from ending).

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>

template <typename Answer>
class TSearchRun {
public:
    // Runs on another thread; it should return soon once `cancelled` is set.
    using Job = std::function<Answer(const std::atomic<bool>& cancelled)>;

    // Answers are delivered through `owner`, on its thread.
    explicit TSearchRun(QObject* owner) : owner_(owner) {}
    ~TSearchRun() { Cancel(); }
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;

    // Starts `job`; one already running is cancelled. `done` gets its answer.
    void Start(Job job, std::function<void(const Answer&)> done) {
        Cancel();
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        cancelled_ = cancelled;
        auto* watcher = new QFutureWatcher<Answer>(owner_);
        QObject::connect(watcher, &QFutureWatcher<Answer>::finished, owner_,
                         [this, watcher, cancelled, done = std::move(done)] {
                             watcher->deleteLater();
                             // Once cancelled, this run may be gone: touch nothing.
                             if (cancelled->load()) return;
                             cancelled_.reset();
                             done(watcher->result());
                         });
        watcher->setFuture(
            QtConcurrent::run([job = std::move(job), cancelled] { return job(*cancelled); }));
    }
    // The job is told to stop, and its answer, should one come, is dropped.
    void Cancel() {
        if (cancelled_) cancelled_->store(true);
        cancelled_.reset();
    }
    bool Running() const { return cancelled_ != nullptr; }

private:
    QObject* owner_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};
