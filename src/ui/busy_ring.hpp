#pragma once

#include "ui/painter.hpp"

namespace pockmire {

/// The ring that turns while the game waits: it fills in 20 frames and is empty for one.
struct BusyRing {
    static constexpr int kFull = 20;
    int loading = 0;

    void step() { loading = loading < kFull ? loading + 1 : 0; }

    void draw(Canvas& canvas) const {
        constexpr Vec2 kCentre{960, 580};
        draw_circular_bar(canvas, kCentre, 1, 1, {kGrey, 0.8}, 20, 6);
        draw_circular_bar(canvas, kCentre, loading, kFull, {kSilver, 0.8}, 20, 6);
    }

    /// With a line above it that says what the game is waiting for.
    void draw(const Painter& painter, const Text& status) const {
        painter.text(status, {960, 480}, {.scale = 0.58, .colour = kSilver, .alpha = 0.8, .max_width = 1200});
        draw(painter.canvas);
    }
};

}  // namespace pockmire
