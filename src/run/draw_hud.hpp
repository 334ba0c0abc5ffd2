#pragma once

#include <string>

#include "run/run.hpp"

namespace pockmire {

/// A figure of the run beside its icon.
struct Tally {
    Sprite icon;
    double icon_scale;
    std::string text;
};

/// The clock, the chests and, during a holiday, its coins.
std::vector<Tally> tallies(const Run& run);

void draw_hud(Canvas& canvas, const Run& run, const GlobalState& global);
/// The white of a growth or a time skip.
void draw_growth_flash(Canvas& canvas, const Goddess& goddess);

}  // namespace pockmire
