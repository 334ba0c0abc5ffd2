#pragma once

#include "platform/canvas.hpp"
#include "platform/sdl/draw_list.hpp"

namespace pockmire {

// Shapes as triangles, in pixels. Their edges fade out over one pixel, which smooths them on any renderer.

void add_box(DrawList& list, const Box& box, double radius, const Paint& paint);
void add_box_outline(DrawList& list, const Box& box, double radius, double width, const Paint& paint);
void add_triangle(DrawList& list, const std::array<Vec2, 3>& corners, const Paint& paint);
/// The oval that fills the box.
void add_disc(DrawList& list, const Box& box, const Paint& paint);
void add_ring(DrawList& list, const Box& box, double width, double degrees, const Paint& paint);

}  // namespace pockmire
