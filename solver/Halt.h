#pragma once
// When a search must end before its positions run out: at a time on the
// clock, or as soon as another thread asks (the window closes, the table
// changes). Searches look at it where they work, every few hundred
// positions, so that no loop of theirs can outrun it.

#include <atomic>
#include <chrono>

namespace tarlen::solver {

class Halt {
public:
    using Clock = std::chrono::steady_clock;

    // Never: only the positions bound the search.
    Halt() = default;
    // After `seconds` from now, or once `*cancel` is true (it must outlive
    // the search).
    explicit Halt(double seconds, const std::atomic<bool>* cancel = nullptr)
        : deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(seconds))),
          cancel_(cancel) {}

    bool Now() const {
        return (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
               (deadline_ != Clock::time_point::max() && Clock::now() >= deadline_);
    }

private:
    Clock::time_point deadline_ = Clock::time_point::max();
    const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace tarlen::solver
