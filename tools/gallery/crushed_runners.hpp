#pragma once

#include "ui/painter.hpp"

namespace pockmire {

/// Every skin standing beside what a boot leaves of it: larger, and below at the size of play.
void draw_crushed_runners(const Painter& painter);

}  // namespace pockmire
