#pragma once

#include "engine/instance.hpp"

namespace pockmire {

/// Whether the box meets the instance: its scaled, rotated outline if its sprite has one, else its box.
bool overlaps(const Instance& instance, const Box& box);

/// The shortest distance between two boxes; 0 when they meet.
double gap(const Box& first, const Box& second);
double gap(const Box& box, Vec2 point);

/// The first of the instances whose position is nearest to the point; null when there are none.
template <typename Instances>
auto* nearest(Instances& instances, Vec2 point) {
    const auto found = std::min_element(
        instances.begin(), instances.end(),
        [&](const auto& a, const auto& b) { return (a.at - point).length() < (b.at - point).length(); });
    return found == instances.end() ? nullptr : &*found;
}

}  // namespace pockmire
