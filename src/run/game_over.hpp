#pragma once

#include "run/run.hpp"
#include "ui/button.hpp"

namespace pockmire {

/// The run's results, and the way to another run or to the menu.
class GameOver {
public:
    void step(const Run& run, Context& context);
    void draw(const Painter& painter, const Run& run) const;

private:
    int frames_ = 0;  // into the fade: first the veil, then the buttons
    PressReleaseInput input_;
};

}  // namespace pockmire
