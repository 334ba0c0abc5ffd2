#pragma once

#include <optional>

#include "platform/input.hpp"
#include "platform/sdl/sdl_pads.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace pockmire {

/// Turns SDL's events into the Input of each frame.
class SdlEvents {
public:
    struct News {
        bool quit = false;
        bool repaint = false;  // the window's picture was lost
        bool textures_lost = false;
    };

    SdlEvents(SdlWindow& window, SdlPads& pads) : window_(window), pads_(pads) {}

    News next_frame();
    [[nodiscard]] const Input& input() const { return input_; }

private:
    void handle(const SDL_Event& event, News& news);
    void key(const SDL_KeyboardEvent& event);
    void edit_text(const SDL_Keysym& key);
    void mouse(Vec2 points);
    void finger(const SDL_TouchFingerEvent& event);

    SdlWindow& window_;
    SdlPads& pads_;
    Input input_;
    std::array<std::optional<SDL_FingerID>, 4> fingers_;
    bool just_pressed_ = false;      // the mouse button went down since the last frame
    std::optional<Vec2> late_move_;  // where the mouse went after that
};

}  // namespace pockmire
