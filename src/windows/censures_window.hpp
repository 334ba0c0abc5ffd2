#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// The five content filters. A mark is in force at once. True when the player accepts, which saves all five.
bool step_censures_window(Context& context, PressReleaseInput& input);
void draw_censures_window(const Painter& painter, const PressReleaseInput& input, const Settings& settings);

}  // namespace pockmire
