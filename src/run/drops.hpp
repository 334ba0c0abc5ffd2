#pragma once

#include "run/run.hpp"

namespace pockmire {

/// Rolls the pick-ups of a closed chest that was crushed at `x` and lays them on the floor.
void release_drops(Run& run, Context& context, double x);

}  // namespace pockmire
