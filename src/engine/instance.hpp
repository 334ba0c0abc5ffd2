#pragma once

#include "platform/canvas.hpp"

namespace pockmire {

/// A sprite placed in a room.
struct Instance {
    Sprite sprite{};
    Vec2 at;
    Scale scale;
    double image_angle = 0;  // degrees, counter-clockwise
    double image_index = 0;  // its whole part is the frame shown
    double image_speed = 0;  // frames a step

    [[nodiscard]] int frame() const { return static_cast<int>(image_index); }
    /// Advances the animation by one step. True when it has just come round: the animation's end.
    bool animate();
    /// The upright box around the sprite's collision box.
    [[nodiscard]] Box box() const;
    void draw(Canvas& canvas, double alpha = 1) const;
};

}  // namespace pockmire
