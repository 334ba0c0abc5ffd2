#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "app/game.hpp"
#include "platform/frame_clock.hpp"

namespace pockmire {

/// Plays the game on a machine with SdlPlatform's next_frame and show: its steps at the game's own pace
/// without drift, and a frame shown after each round of steps. Ends when the player closes the window,
/// when the game ends, or when `more` says so before a round.
template <typename Machine>
void play_at_pace(
    Machine& machine, Game& game, const std::function<bool()>& more = [] { return true; }) {
    using Clock = std::chrono::steady_clock;
    FrameClock clock(Clock::now());
    while (more()) {
        for (int due = clock.steps_due(Clock::now(), game.frames_per_second()); due > 0; --due) {
            if (!machine.next_frame()) return;
            game.step();
            if (game.ended()) return;
        }
        machine.show([&](Canvas& canvas) { game.draw(canvas); });
        // A sleep may end a little early, as Windows's ends to the millisecond, and the frame would then
        // be drawn again before its next step.
        while (Clock::now() < clock.next_step()) std::this_thread::sleep_until(clock.next_step());
    }
}

}  // namespace pockmire
