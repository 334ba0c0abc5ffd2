#pragma once

#include "engine/random.hpp"
#include "platform/canvas.hpp"

namespace pockmire {

/// The aura of invulnerable things: its animation turns in 36 frames, its colour changes every 6.
class Glow {
public:
    Glow() = default;
    explicit Glow(Colour first) : colour_(first) {}

    void step(Random& random);

    [[nodiscard]] int frame() const { return frames_ / 5; }
    [[nodiscard]] Colour colour() const { return colour_; }

    /// The shield picture and over it the aura, laid over something already drawn at that place.
    void draw(Canvas& canvas, Vec2 at, Scale scale, double shield_alpha, double aura_alpha) const;

private:
    int frames_ = 0;
    int until_next_colour_ = 0;
    Colour colour_ = kRed;
};

}  // namespace pockmire
