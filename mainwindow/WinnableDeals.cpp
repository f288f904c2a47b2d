#include "WinnableDeals.h"

#include <QCoreApplication>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "Shuffle.h"

TWinnableDeals::TWinnableDeals(DealJudge judge, uint32_t seed, QObject* parent)
    : QObject(parent),
      judge_(std::move(judge)),
      random_(seed),
      stop_(std::make_shared<std::atomic<bool>>(false)) {}

TWinnableDeals::~TWinnableDeals() { Stop(); }

void TWinnableDeals::Stop() {
    // The search holds nothing of ours but the flag: it ends on its own, soon.
    stop_->store(true);
    stop_ = std::make_shared<std::atomic<bool>>(false);
    next_ = {};
}

void TWinnableDeals::Prepare(int suits) {
    if (next_.isValid() && suits == suits_) return;
    // The search for other suits is not wanted.
    if (next_.isValid()) Stop();
    suits_ = suits;
    // The numbers are drawn here, so a seeded run tries the same ones.
    std::uniform_int_distribution<uint32_t> draw(tarlen::kFirstDealNumber, tarlen::kLastDealNumber);
    std::vector<uint32_t> candidates(kTries);
    for (uint32_t& n : candidates) n = draw(random_);
    next_ = QtConcurrent::run([judge = judge_, stop = stop_, candidates, suits] {
        Found found;
        for (uint32_t n : candidates) {
            if (stop->load()) break;
            ++found.tries;
            if (judge(n, suits, *stop)) {
                found.number = n;
                break;
            }
        }
        return found;
    });
}

uint32_t TWinnableDeals::Take(int suits) {
    Prepare(suits);
    // Paint and timers go on; the player's input waits, so no second deal
    // can start inside this one.
    while (!next_.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    const Found found = next_.result();
    next_ = {};
    lastTries_ = found.tries;
    Prepare(suits);
    return found.number;
}
