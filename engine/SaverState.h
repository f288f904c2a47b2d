#pragma once
// Whether the card saver runs. A new engine's does not; the window starts
// it, and a command of the player's or a click stops it.

#include <utility>

namespace tarlen {

class TSaverState {
public:
    bool Running() const { return running_; }
    void Start() { running_ = true; }
    // The saver ends; true when it was running.
    bool Stop() { return std::exchange(running_, false); }

private:
    bool running_ = false;
};

}  // namespace tarlen
