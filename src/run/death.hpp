#pragma once

#include "ui/context.hpp"

namespace pockmire {

struct Run;

enum class DeathPhase {
    Alive,
    Flash,      // the screen turns red; the run's takings are paid
    AwaitLift,  // the red fades, and the goddess finishes her stomp
    ReviveOffer,
    Share,  // of a new best run
    Illustration,
    GameOverScreen,
};

inline constexpr int kDeathFlashFrames = 5;

/// Under Rhosa the runner is knocked over, and there is no splat to show or to filter.
constexpr bool only_knocks_flat(const Item& goddess) {
    return goddess.line == GoddessLine::Rhosa;
}

void step_death_flash(Run& run, Context& context);

// Each of these chooses the next phase.

/// The foot has lifted off the crushed runner.
void end_life(Run& run, const Context& context);
/// Spends a totem, and play goes on.
void revive(Run& run, Context& context);
/// There will be no revival.
void end_run(Run& run);
/// Nothing is left to ask.
void close_run(Run& run);

}  // namespace pockmire
