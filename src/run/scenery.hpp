#pragma once

#include "run/run.hpp"

namespace pockmire {

/// Everything behind the action: sky, far scenery, the stage's large prop and the goddess's other foot.
class Scenery {
public:
    /// The clouds stop only in the pause; the surf whenever the run stands still.
    void drift();
    void animate();

    void draw(Canvas& canvas, const Run& run) const;

private:
    double drifted_ = 0;
    double background_anim = 0;  // the surf's frame
};

/// The props in front of the action, which a growing goddess leaves behind.
void draw_front_props(Canvas& canvas, const Run& run);
/// The stage's light, over the whole screen.
void draw_stage_tint(Canvas& canvas, StageId stage);

/// Goddess 14 trails a cloak, `rhosa_b`, behind both feet.
constexpr bool trails_cloak(const Item& goddess) {
    return goddess.index == 14;
}

}  // namespace pockmire
