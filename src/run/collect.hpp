#pragma once

#include "run/run.hpp"

namespace pockmire {

/// The runner, then the decoy, then the fairy each take at most one chest and one pick-up that they touch.
void collect_all(Run& run, Context& context);

}  // namespace pockmire
