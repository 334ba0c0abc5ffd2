/*
 * Tests a box against a placed sprite and measures gaps between boxes. When no outline edge meets
 * the box, the box's centre decides whether it lies inside.
 */
#include "engine/collision.hpp"

namespace pockmire {
namespace {

/// By separating axes: the box's two, and the edge's normal.
bool edge_meets_box(Vec2 from, Vec2 to, const Box& box) {
    if (!Box::around(from, 0, 0).including(to).overlaps(box)) return false;
    const Vec2 normal{to.y - from.y, from.x - to.x};
    const Vec2 offset = box.centre() - from;
    // Half the box's extent along the normal. Both sides of the comparison carry the normal's
    // length, so it needs no scaling to 1.
    const double reach = (std::abs(normal.x) * box.width() + std::abs(normal.y) * box.height()) / 2;
    return std::abs(normal.x * offset.x + normal.y * offset.y) < reach;
}

bool edge_passes_right_of(Vec2 from, Vec2 to, Vec2 point) {
    // Horizontal edges end here, which keeps the division below from a zero divisor. A corner
    // level with the point counts as not below it, for both its edges.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

bool overlaps(const Instance& instance, const Box& box) {
    const auto outlines = sprite_info(instance.sprite).outlines;
    if (outlines.empty()) return instance.box().overlaps(box);

    const auto outline = outlines[static_cast<std::size_t>(instance.frame()) % outlines.size()];
    const Transform place(instance.at, instance.scale, instance.image_angle);
    bool inside = false;
    Vec2 from = place(outline.back());
    for (const Vec2 corner : outline) {
        const Vec2 to = place(corner);
        if (edge_meets_box(from, to, box)) return true;
        if (edge_passes_right_of(from, to, box.centre())) inside = !inside;
        from = to;
    }
    return inside;
}

double gap(const Box& first, const Box& second) {
    // Boxes 3 apart across and 4 apart down are 5 apart; an axis on which they overlap adds 0.
    return Vec2{std::max({0.0, first.left - second.right, second.left - first.right}),
                std::max({0.0, first.top - second.bottom, second.top - first.bottom})}
        .length();
}

double gap(const Box& box, Vec2 point) {
    return gap(box, Box::around(point, 0, 0));
}

}  // namespace pockmire
