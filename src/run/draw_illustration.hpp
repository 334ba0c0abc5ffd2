#pragma once

#include "run/run.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// The illustration, once it is shown, and the black veil that brings it in.
void draw_illustration(const Painter& painter, const Run& run, const Settings& settings);
/// The large pictures alone, back to front.
void draw_illustration_layers(Canvas& canvas, const Run& run);

}  // namespace pockmire
