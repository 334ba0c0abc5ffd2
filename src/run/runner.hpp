#pragma once

#include "engine/instance.hpp"
#include "run/setup.hpp"

namespace pockmire {

struct Run;

/// What the player asks of the runner in one frame.
struct RunnerInput {
    bool key_left = false;  // of two keys held, the one that came first counts
    bool key_right = false;
    bool touch_left = false;
    bool touch_right = false;
    bool sprint = false;
    bool dash = false;
    bool throw_decoy = false;
};

enum class Gait { Walk, Sprint, Dash };

inline constexpr int kDashCost = 2 * kStaminaSegment;

struct Runner : Instance {
    explicit Runner(const RunSetup& setup);

    Gait gait = Gait::Walk;
    int hmove = 0;             // the direction held: -1 left, 1 right
    int dodgeimg = 0;          // frames of the dash so far
    int dashes_ended = 0;      // in this run; another dash may start in the frame that ends one
    int playerstam;            // stamina
    bool rstamplayer = false;  // exhausted: no sprint or dash until one segment is back

    /// -1 left, 1 right.
    [[nodiscard]] int facing() const { return scale.x < 0 ? -1 : 1; }
    [[nodiscard]] bool landed() const { return at.y >= kStandingY; }
    [[nodiscard]] bool can_dash() const { return !rstamplayer && playerstam >= kDashCost; }
};

/// How far a gait goes in a frame.
double stride(const RunStats& stats, Gait gait);

/// One frame of the drop onto the floor that starts a run.
void fall(Runner& runner, const RunStats& stats);
void step_runner(Run& run, Context& context, const RunnerInput& input);

}  // namespace pockmire
