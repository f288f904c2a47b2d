#pragma once
// Deal numbers proven winnable, looked for on another thread one deal ahead,
// so a new game seldom waits for one.

#include <QFuture>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

// True when deal `number`, dealt in `suits` suits, is proven winnable. Runs
// on another thread: it must share nothing with the window, and it gives up
// soon (false) once `stop` is set.
using DealJudge = std::function<bool(uint32_t number, int suits, const std::atomic<bool>& stop)>;

class TWinnableDeals : public QObject {
public:
    TWinnableDeals(DealJudge judge, uint32_t seed, QObject* parent = nullptr);
    ~TWinnableDeals() override;

    // Starts looking for the next number of `suits` suits unless one is
    // found or being looked for; one of other suits is given up.
    void Prepare(int suits);
    // The number found for `suits`, waiting for it while the window repaints;
    // 0 when none of kTries numbers could be proven. Starts looking for the next.
    uint32_t Take(int suits);
    bool Ready() const { return next_.isValid() && next_.isFinished(); }
    // Numbers tried for the last number taken.
    int LastTries() const { return lastTries_; }
    // The search under way gives up at once; Prepare starts another.
    void Stop();

    static constexpr int kTries = 40;

private:
    struct Found {
        uint32_t number = 0;
        int tries = 0;
    };
    DealJudge judge_;
    std::mt19937 random_;
    std::shared_ptr<std::atomic<bool>> stop_;
    QFuture<Found> next_;
    int suits_ = 4;  // of the number looked for in next_
    int lastTries_ = 0;
};
