#pragma once

#include <optional>

#include "ui/context.hpp"

namespace pockmire {

/// The goddess's breathing: her picture bobs in 42 frames, and each breath out is a puff of air.
class Breath {
public:
    /// She is only heard while her mouth is open.
    void step(const Context& context, bool mouth_open) {
        if (voreevent_a && ++*voreevent_a > kPuffFrames) voreevent_a.reset();
        if (voreevent_y != voreevent_ys * kDepth) {
            voreevent_y += voreevent_ys;
            return;
        }
        const bool at_top = voreevent_ys > 0;
        if (mouth_open) context.play(at_top ? Sound::Exhale : Sound::Inhale);
        if (at_top && !voreevent_a) voreevent_a = 0;
        voreevent_ys = -voreevent_ys;
    }

    [[nodiscard]] int bob() const { return voreevent_y; }

    [[nodiscard]] std::optional<int> puff_frame() const {
        constexpr int kPictures = 9;
        if (!voreevent_a) return std::nullopt;
        const int frame = *voreevent_a * 2 / 5;
        return frame < kPictures ? std::optional(frame) : std::nullopt;
    }

private:
    static constexpr int kDepth = 10;
    static constexpr int kPuffFrames = 25;

    int voreevent_y = 0;             // the bob, within kDepth of 0
    int voreevent_ys = 1;            // its direction
    std::optional<int> voreevent_a;  // frames since the puff began
};

}  // namespace pockmire
