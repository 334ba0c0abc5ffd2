#pragma once

#include "run/run.hpp"

namespace pockmire {

/// Ends the runner's life and starts the death sequence.
void crush_runner(Run& run, Context& context);
/// These two crush whatever of their kind is under the foot.
void crush_decoy(Run& run, const Context& context);
void crush_chests(Run& run, Context& context);

}  // namespace pockmire
