#pragma once

#include "ui/glow.hpp"
#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"
#include "windows/name_window.hpp"

namespace pockmire {

/// Where the player chooses what the next run is played with, and launches it.
class PlaySetup {
public:
    /// With Launch the game is saved and `rm` names the stage; the fade is left to the menu.
    enum class Wish { None, Leave, Leaderboard, Launch };

    /// What lies over the screen.
    enum class Cover {
        None,
        Guide,  // the tutorial's prompt, which draws the "Tutorial" button itself
        OnlineWindow,
    };

    Wish step(Context& context);
    /// One frame under a window.
    void step_covered(Context& context);
    void on_text_reply(Context& context, const TextReply& reply);
    /// `aura` is the menu's glow of the invulnerable decoy.
    void draw(const Painter& painter, const GlobalState& global, Cover cover, const Glow& aura) const;

private:
    Wish step_buttons(Context& context, PointerPass& pointer);
    void draw_buttons(const Painter& painter, const GlobalState& global, Cover cover) const;

    NameDialog name_dialog_;
    PressReleaseInput input_;
};

/// What the "Tutorial" button does before the menu fades out.
void prepare_tutorial_run(Context& context);

}  // namespace pockmire
