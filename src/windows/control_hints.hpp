#pragma once

#include <optional>

#include "ui/painter.hpp"

namespace pockmire {

/// The information window's five lines on the controls: of the pad in use, else of the touch screen on a
/// mobile device, else of the keyboard.
void draw_control_hints(const Painter& painter, bool mobile, std::optional<int> gp_num);

}  // namespace pockmire
