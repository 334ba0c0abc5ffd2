#pragma once

#include "ui/press_release_input.hpp"

namespace pockmire {

/// One frame of input on a slider from 0 to 1 in tenths. It keeps a press wherever the pointer goes, but
/// follows the pointer only inside its box.
PointerPass::Result step_slider(PointerPass& pointer, const Box& box, double& value);
void draw_slider(Canvas& canvas, const Box& box, double value, const PressReleaseInput& input);

}  // namespace pockmire
