#pragma once

#include "run/run.hpp"
#include "run/touch_controls.hpp"

namespace pockmire {

/// Those of the on-screen controls that the device and the settings call for.
void draw_touch_controls(Canvas& canvas, const TouchControls& touch, const Run& run,
                         const GlobalState& global);

}  // namespace pockmire
