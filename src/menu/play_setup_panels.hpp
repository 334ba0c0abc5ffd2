#pragma once

#include "gamedata/progress.hpp"
#include "ui/glow.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// The play set-up's eight panels with what they show: the best run, the upgrades and the six choices.
void draw_setup_panels(const Painter& painter, const Progress& progress, const Glow& glow);

}  // namespace pockmire
