#pragma once

#include <optional>
#include <vector>

#include "engine/instance.hpp"
#include "gamedata/kinds.hpp"
#include "ui/glow.hpp"

namespace pockmire {

struct AfterImage : Instance {
    static constexpr int kFrames = 5;
    int time = kFrames;  // frames left
};

/// Rises from something just taken: "+25", or its picture with "+" and perhaps "x2".
struct FloatingText {
    static constexpr int kFrames = 50;

    Vec2 at;
    std::optional<Amount> plus;
    std::optional<Instance> picture;
    std::optional<Glow> glow;
    int alp = kFrames;  // frames left
};

/// What is only there to be seen.
struct StageEffects {
    std::vector<AfterImage> after_images;
    std::vector<Instance> dusts;    // of slides
    std::vector<Instance> impacts;  // of stomps
    std::vector<FloatingText> texts;

    void leave_after_image(const Instance& of) { after_images.push_back({of}); }
    void raise_dust(const Instance& foot, bool mirrored);
    void raise_impact(const Instance& foot);

    void step(Random& random);
    /// Dust ends with its animation.
    void animate();
};

}  // namespace pockmire
