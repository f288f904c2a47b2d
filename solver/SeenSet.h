#pragma once
// The positions a search has seen, by hash.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarlen::solver {

// Open addressing on 64-bit hashes; 0 marks a free place.
class SeenSet {
public:
    // Room for 2^bits positions at most, taken as searches need it.
    explicit SeenSet(int bits) : room_(size_t{1} << bits) { Clear(0); }

    // Forgets what it holds at a cost of what it holds, not of its size, and
    // uses no more room than a search of at most `most` positions needs: a
    // small table stays in the cache, and that makes a short search much
    // faster. A search that may be long starts smaller and grows as it
    // fills, so that one cut short by the clock never pays for room it did
    // not use.
    void Clear(uint64_t most) {
        for (size_t at : used_) keys_[at] = 0;
        used_.clear();
        overflowed_ = false;
        // Room for twice as many, which stays well below the fill limit.
        size_t size = std::min<size_t>(1024, room_);
        while (size < room_ && size < kFirstGrowth && size / 2 < most) size *= 2;
        Resize(size);
    }
    // False when the position was seen before, and also when the set is too
    // full to take it: a search then leaves it out (and `Overflowed` turns
    // true), because a position it cannot remember could bring it back
    // round a circle for ever.
    bool Insert(uint64_t key) {
        if (key == 0) key = 1;
        size_t at = key & mask_;
        while (keys_[at] != 0) {
            if (keys_[at] == key) return false;
            at = (at + 1) & mask_;
        }
        if (used_.size() * 4 >= (mask_ + 1) * 3) {
            if (mask_ + 1 >= room_) {
                overflowed_ = true;
                return false;
            }
            Grow();
            return Insert(key);
        }
        keys_[at] = key;
        used_.push_back(at);
        return true;
    }
    bool Overflowed() const { return overflowed_; }

private:
    // Searches of up to this many places' worth start with all they need.
    static constexpr size_t kFirstGrowth = size_t{1} << 18;

    void Resize(size_t size) {
        if (keys_.size() < size) keys_.resize(size, 0);
        mask_ = size - 1;
    }
    // Twice the room, every key placed anew.
    void Grow() {
        std::vector<uint64_t> held;
        held.reserve(used_.size());
        for (size_t at : used_) {
            held.push_back(keys_[at]);
            keys_[at] = 0;
        }
        used_.clear();
        Resize(2 * (mask_ + 1));
        for (uint64_t key : held) {
            size_t at = key & mask_;
            while (keys_[at] != 0) at = (at + 1) & mask_;
            keys_[at] = key;
            used_.push_back(at);
        }
    }

    size_t room_;
    std::vector<uint64_t> keys_;
    size_t mask_ = 0;
    std::vector<size_t> used_;
    bool overflowed_ = false;
};

}  // namespace tarlen::solver
