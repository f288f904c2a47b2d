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

TWinnableDeals::~TWinnableDeals() {
    // The search holds nothing of ours but the flag: it ends on its own.
    stop_->store(true);
}

void TWinnableDeals::Prepare() {
    if (next_.isValid()) return;
    // The numbers are drawn here, so a seeded run tries the same ones.
    std::uniform_int_distribution<uint32_t> draw(tarlen::kFirstDealNumber, tarlen::kLastDealNumber);
    std::vector<uint32_t> candidates(kTries);
    for (uint32_t& n : candidates) n = draw(random_);
    next_ = QtConcurrent::run([judge = judge_, stop = stop_, candidates] {
        Found found;
        for (uint32_t n : candidates) {
            if (stop->load()) break;
            ++found.tries;
            if (judge(n)) {
                found.number = n;
                break;
            }
        }
        return found;
    });
}

uint32_t TWinnableDeals::Take() {
    Prepare();
    // Paint and timers go on; the player's input waits, so no second deal
    // can start inside this one.
    while (!next_.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    const Found found = next_.result();
    next_ = {};
    lastTries_ = found.tries;
    Prepare();
    return found.number;
}
