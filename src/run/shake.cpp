/*
 * Gives the view a new random offset in each frame after a stomp, weaker from phase to phase, and
 * clears itself after 20 frames.
 */
#include "run/shake.hpp"

#include <array>

namespace pockmire {
namespace {

struct Phase {
    int until_frame;
    std::array<double, 5> strengths;
};

constexpr Phase kPhases[] = {{6, {43, 41, 39, 37, 35}},
                             {12, {35, 33, 30, 28, 25}},
                             {16, {25, 20, 18, 15, 12}},
                             {20, {12, 10, 8, 6, 4}}};

}  // namespace

void ScreenShake::step(Random& random, bool visible) {
    if (!tremblet_) return;
    for (const Phase& phase : kPhases) {
        // The first phase whose limit is still ahead applies: frames 0 to 5 use the first row,
        // frame 6 the second.
        if (*tremblet_ >= phase.until_frame) continue;
        const auto jolt = [&] {
            const double strength = random.choose(phase.strengths);
            return random.chance(1, 2) ? -strength : strength;
        };
        // The count below goes on even when nothing is shown, because running() must end either
        // way.
        offset_ = visible ? Vec2{jolt(), jolt()} : Vec2{};
        ++*tremblet_;
        return;
    }
    *this = {};
}

}  // namespace pockmire
