/*
 * Animates, measures and draws a placed sprite from its own fields.
 */
#include "engine/instance.hpp"

namespace pockmire {

bool Instance::animate() {
    const int frames = sprite_info(sprite).frames;
    image_index += image_speed;
    if (image_index < frames) return false;
    // Keeps the overshoot: with 4 frames, 3.75 + 0.5 = 4.25 goes on from 0.25.
    image_index = std::fmod(image_index, frames);
    return true;
}

Box Instance::box() const {
    return Transform(at, scale, image_angle)(sprite_info(sprite).box);
}

void Instance::draw(Canvas& canvas, double alpha) const {
    canvas.sprite(sprite, at, {.frame = frame(), .scale = scale, .angle = image_angle, .alpha = alpha});
}

}  // namespace pockmire
