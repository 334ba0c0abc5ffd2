#pragma once

#include "run/run.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// The action on the stage, back to front, in room units.
void draw_world(const Painter& painter, const Run& run, const Settings& settings);

/// A content filter's patch, with its caption so far below its centre.
struct CensorPatch {
    double scale;
    double caption_offset;
    double caption_scale;
};
void draw_patch(const Painter& painter, Vec2 at, const CensorPatch& patch);

}  // namespace pockmire
