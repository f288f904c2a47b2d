#pragma once
// Work on a range of numbered deals shared among threads, its results handed
// on in the order of the deals, so that what is printed and written is the
// same with any number of threads.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tarlen::tools {

// Runs `work(number)` for every deal from `first` to `last` on `jobs`
// threads, and `report(number, result)` on the calling thread for each, in
// the order of the deals, as soon as the deals before it are reported.
template <class Result>
void ForEachDeal(uint32_t first, uint32_t last, int jobs,
                 const std::function<Result(uint32_t)>& work,
                 const std::function<void(uint32_t, const Result&)>& report) {
    const size_t count = size_t{last} - first + 1;
    std::vector<std::optional<Result>> results(count);
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            Result result = work(first + static_cast<uint32_t>(i));
            const std::lock_guard lock(mutex);
            results[i] = std::move(result);
            done.notify_one();
        }
    };
    std::vector<std::jthread> threads;
    const size_t helpers = std::min<size_t>(static_cast<size_t>(std::max(jobs, 1)), count);
    for (size_t t = 0; t < helpers; ++t) threads.emplace_back(worker);
    for (size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return results[i].has_value(); });
        const Result result = std::move(*results[i]);
        results[i].reset();
        lock.unlock();
        report(first + static_cast<uint32_t>(i), result);
    }
}

}  // namespace tarlen::tools
