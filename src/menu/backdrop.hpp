#pragma once

#include "gamedata/kinds.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// The holiday's picture, dimmed, with the game's title and version over it.
void draw_backdrop(const Painter& painter, Holiday holiday);
/// What the start-up windows and the credits stand on.
void draw_dark_screen(Canvas& canvas);

}  // namespace pockmire
