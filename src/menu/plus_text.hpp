/*
 * Keeps a list of short texts that rise a fixed distance per step and lose opacity until they are
 * removed. Call step once per frame: lifetime and speed are counted in steps, not in seconds.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/painter.hpp"

namespace pockmire {

/// Values that float up from where they were won, and fade.
class PlusTexts {
public:
    void add(std::string plus, Vec2 at) { texts_.push_back({std::move(plus), at}); }

    void step() {
        for (PlusText& text : texts_) {
            text.at.y -= kRise;
            --text.frames_left;
        }
        // Texts go as soon as their count reaches 0, so none is drawn at zero opacity. The last
        // drawing follows 49 steps: 49 * 7 = 343 higher than the start, with alpha 1 / 50 = 0.02.
        std::erase_if(texts_, [](const PlusText& text) { return text.frames_left == 0; });
    }

    void draw(Canvas& canvas) const {
        for (const PlusText& text : texts_) {
            canvas.text(text.plus, text.at,
                        {.scale = 0.5, .alpha = static_cast<double>(text.frames_left) / kFrames});
        }
    }

private:
    static constexpr int kFrames = 50;
    static constexpr double kRise = 7;

    struct PlusText {
        std::string plus;
        Vec2 at;
        int frames_left = kFrames;
    };

    std::vector<PlusText> texts_;
};

}  // namespace pockmire
