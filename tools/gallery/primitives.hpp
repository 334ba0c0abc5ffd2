#pragma once

#include "ui/painter.hpp"

namespace pockmire {

/// A test card with everything that the canvas can draw.
void draw_primitives(const Painter& painter);

}  // namespace pockmire
