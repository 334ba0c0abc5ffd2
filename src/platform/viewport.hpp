#pragma once

#include "platform/geometry.hpp"
#include "platform/window.hpp"

namespace pockmire {

/// The pixels of a window that show the game: the largest centred part of the game's shape.
inline Box viewport(PixelSize window, bool stretched) {
    const double width = std::max(window.width, 1);
    const double height = std::max(window.height, 1);
    if (stretched) return {0, 0, width, height};
    const double zoom = std::min(width / kScreen.width(), height / kScreen.height());
    const double bar_x = std::floor((width - kScreen.width() * zoom) / 2);
    const double bar_y = std::floor((height - kScreen.height() * zoom) / 2);
    return {bar_x, bar_y, width - bar_x, height - bar_y};
}

/// Where a point of one space lies in another that shows the same picture.
inline Vec2 map_point(Vec2 point, const Box& from, const Box& to) {
    return {to.left + (point.x - from.left) * to.width() / from.width(),
            to.top + (point.y - from.top) * to.height() / from.height()};
}

inline Box map_box(const Box& box, const Box& from, const Box& to) {
    const Vec2 first = map_point({box.left, box.top}, from, to);
    const Vec2 last = map_point({box.right, box.bottom}, from, to);
    return {first.x, first.y, last.x, last.y};
}

}  // namespace pockmire
