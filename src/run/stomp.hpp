#pragma once

#include "run/run.hpp"

namespace pockmire {

// What the foot does while it is on the floor.

/// The end of a stomp: she crushes what is under her or bounces off a shield, and chooses what follows.
void land(Run& run, Context& context);
/// One frame of a heel slide.
void slide(Run& run, Context& context);
/// The tutorial's showing of the slide that punishes camping.
void start_demonstration_slide(Run& run, const Context& context);

}  // namespace pockmire
