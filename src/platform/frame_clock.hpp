#pragma once

#include <chrono>

namespace pockmire {

/// Keeps a fixed number of steps a second without drift.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time start) : next_(start) {}

    /// How many steps to run now. After a long stall the lost time is dropped, not replayed:
    /// the player must not be crushed in frames that were never shown.
    int steps_due(Time now, int per_second) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / per_second;
        if (now < next_) return 0;
        const auto due = (now - next_) / period + 1;
        if (due > kMostCatchUp) {
            next_ = now + period;
            return 1;
        }
        next_ += due * period;
        return static_cast<int>(due);
    }

    [[nodiscard]] Time next_step() const { return next_; }

private:
    static constexpr int kMostCatchUp = 3;
    Time next_;
};

}  // namespace pockmire
