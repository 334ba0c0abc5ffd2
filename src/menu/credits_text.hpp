#pragma once

#include "ui/painter.hpp"

namespace pockmire {

/// The lines of the credits that are on the screen while the title stands at `title_y`.
void draw_credits_text(const Painter& painter, double title_y);

}  // namespace pockmire
