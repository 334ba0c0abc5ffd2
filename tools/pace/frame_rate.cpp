/*
 * Runs the real game in its window and prints the pace it reached as a table. CountingMachine
 * stands between play_at_pace() and the SDL platform, passing each call on while it counts steps
 * and shown frames. The game is played twice with the same loop: once to warm up, then, with the
 * counts cleared, for the length asked for.
 */
#include "pace/frame_rate.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "app/frame_loop.hpp"
#include "platform/sdl/sdl_platform.hpp"

namespace pockmire {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The real machine, counting the steps and the frames on the screen.
class CountingMachine {
public:
    bool next_frame() {
        ++steps;
        return machine_.next_frame();
    }
    void show(const DrawFrame& draw) {
        machine_.show(draw);
        const Clock::time_point now = Clock::now();
        // The first frame after a reset has no earlier one to be measured from.
        if (shown > 0) longest_gap = std::max(longest_gap, Milliseconds(now - last_shown));
        last_shown = now;
        ++shown;
    }
    Platform platform() { return machine_.platform(); }

    int steps = 0;
    int shown = 0;
    Milliseconds longest_gap{0};

private:
    SdlPlatform machine_;
    Clock::time_point last_shown;
};

}  // namespace

void measure_frame_rate(std::chrono::seconds length) {
    CountingMachine machine;
    Game game(machine.platform());
    // The first frames wait for the window and the pictures; the count starts after them.
    const Clock::time_point warm = Clock::now() + std::chrono::seconds(2);
    play_at_pace(machine, game, [&] { return Clock::now() < warm; });
    // Clearing shown also makes show() skip the gap between the two loops, which would otherwise
    // count as a slow frame.
    machine.steps = machine.shown = 0;
    machine.longest_gap = {};

    const Clock::time_point start = Clock::now();
    play_at_pace(machine, game, [&] { return Clock::now() < start + length; });
    // The time that really passed is used, since the last frame may run past the length: 250 steps
    // in 10.04 seconds make 24.90 a second.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    fmt::print("| game asks | steps a second | frames shown a second | longest gap ms | seconds |\n");
    fmt::print("|---|---|---|---|---|\n");
    fmt::print("| {} | {:.2f} | {:.2f} | {:.1f} | {:.1f} |\n", game.frames_per_second(),
               machine.steps / seconds, machine.shown / seconds, machine.longest_gap.count(), seconds);
}

}  // namespace pockmire
