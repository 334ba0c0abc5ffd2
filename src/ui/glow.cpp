/*
 * Steps and draws the aura; the caller must call step once a frame, since both animation and
 * colour count calls.
 */
#include "ui/glow.hpp"

namespace pockmire {

void Glow::step(Random& random) {
    frames_ = frames_ < 35 ? frames_ + 1 : 0;
    // Tested before it is lowered, so 5 gives five waiting steps and a change on the sixth. The
    // first step changes the colour at once.
    if (until_next_colour_-- > 0) return;
    until_next_colour_ = 5;
    colour_ = random.choose({kRed, kBlue, kGreen, kYellow, kPurple, kOrange, kMagenta, kDarkRed});
}

void Glow::draw(Canvas& canvas, Vec2 at, Scale scale, double shield_alpha, double aura_alpha) const {
    constexpr int kShieldFrame = 1;
    canvas.sprite(Sprite::powerups, at, {.frame = kShieldFrame, .scale = scale, .alpha = shield_alpha});
    canvas.sprite(Sprite::atomic, at,
                  {.frame = frame(), .scale = scale, .tint = colour_, .alpha = aura_alpha});
}

}  // namespace pockmire
