#pragma once

#include <optional>

#include "ui/glow.hpp"

namespace pockmire {

struct Run;

class TimedPower {
public:
    /// Taking a running power again starts it over; nothing adds up.
    void start() { frames_left_ = kFrames; }
    void run_down() { frames_left_ = std::max(0, frames_left_ - 1); }

    [[nodiscard]] bool running() const { return frames_left_ > 0; }
    /// Whether its signs can be seen: they blink as it runs out.
    [[nodiscard]] bool lit() const {
        const int blinking_for = kFrames - frames_left_ - kSteadyFrames;
        return running() && (blinking_for < 0 || blinking_for / kBlinkFrames % 2 == 1);
    }

private:
    static constexpr int kFrames = 500;
    static constexpr int kSteadyFrames = 336;
    static constexpr int kBlinkFrames = 3;
    int frames_left_ = 0;
};

/// Hovers over the floor and fetches the nearest loot.
struct Fairy {
    Vec2 at;
    int step = 0;  // its pulse, in fifths of a unit of radius
    bool rising = true;

    /// Tall enough to reach the floor from the top of its swing.
    [[nodiscard]] Box box() const { return Box::around(at, 16, 48); }
};

struct Powers {
    TimedPower powerx2;  // double points
    TimedPower powershield;
    TimedPower powerfairy;
    Glow shield_glow;
    std::optional<Fairy> fairy;
};

void step_powers(Run& run, Random& random);

}  // namespace pockmire
