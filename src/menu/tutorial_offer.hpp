#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// Offers a new player the tutorial, then points to each button on the way there.
/// Its step is the `tutorial` setting, which it moves on.
class TutorialOffer {
public:
    /// Where the player's answer leads.
    enum class Wish { None, MainMenu, Information, PlaySetup, TutorialRun };

    Wish step(Context& context);
    void draw(const Painter& painter, Tutorial tutorial) const;

private:
    Wish step_question(Context& context);
    void draw_pointing_arrow(Canvas& canvas, const Box& button) const;

    int bob_frames_ = 0;  // of the arrow's cycle
    PressReleaseInput input_;
};

}  // namespace pockmire
