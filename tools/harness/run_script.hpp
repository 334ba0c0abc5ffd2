#pragma once

#include "harness/driver.hpp"
#include "run/run.hpp"

namespace pockmire {

// Short cuts through a run. Each throws when the run doesn't get there.

/// The run under way.
Run& run_of(Driver& driver);
void play_until(Driver& driver, const std::function<bool()>& done);

/// Starts a run and lets the runner fall to the floor.
void start_landed(Driver& driver, const Driver::Setup& setup = {});
/// The same, and on through the time-skip offer until the goddess walks at that tier.
void start_at_tier(Driver& driver, int tier, const Driver::Setup& setup = {});
/// Puts the runner under her sole as she stomps, up to the frame of the crush.
void get_crushed(Driver& driver);
/// Plays on until the run has reached that phase.
void await(Driver& driver, DeathPhase phase);

/// One move of a pupil in the tutorial: accepts the lesson, or takes a step towards the arrow.
void follow_tutorial(Driver& driver);

}  // namespace pockmire
