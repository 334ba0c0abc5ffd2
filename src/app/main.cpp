#include <cstdio>
#include <exception>
#include <thread>

#include "app/game.hpp"
#include "platform/frame_clock.hpp"
#include "platform/sdl/sdl_platform.hpp"

namespace {

void play() {
    using namespace pockmire;
    using Clock = std::chrono::steady_clock;

    SdlPlatform machine;
    Game game(machine.platform());
    FrameClock clock(Clock::now());
    while (true) {
        for (int due = clock.steps_due(Clock::now(), game.frames_per_second()); due > 0; --due) {
            if (!machine.next_frame()) return;
            game.step();
            if (game.ended()) return;
        }
        machine.show([&](Canvas& canvas) { game.draw(canvas); });
        std::this_thread::sleep_until(clock.next_step());
    }
}

}  // namespace

int main() {
    try {
        play();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Pockmire: %s\n", error.what());
        return 1;
    }
}
