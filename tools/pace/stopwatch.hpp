#pragma once

#include <chrono>
#include <ctime>
#include <string_view>
#include <vector>

#include "harness/driver.hpp"
#include "platform/sdl/sdl_platform.hpp"

namespace pockmire {

/// Shows every frame of a driven game in the real window at 25 a second, and times it.
class Stopwatch {
public:
    explicit Stopwatch(Driver& driver);

    static void print_heading();
    /// Prints a row for the frames that `script` plays.
    void time(std::string_view name, const std::function<void()>& script);

private:
    using Clock = std::chrono::steady_clock;

    void show_frame();
    [[nodiscard]] bool blank() const;

    Driver& driver_;
    SdlPlatform machine_;
    Clock::time_point frame_start_;
    bool was_blank_ = false;
    bool timing_ = false;
    std::vector<double> whole_;  // milliseconds of each frame that has something to see
    std::vector<double> calls_;  // of those, the step and the draw calls
};

}  // namespace pockmire
