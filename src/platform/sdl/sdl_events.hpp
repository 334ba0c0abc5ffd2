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
    void move(std::size_t slot, Vec2 place);
    void touch(std::size_t slot, Vec2 place, bool down);
    void finger(const SDL_TouchFingerEvent& event);

    SdlWindow& window_;
    SdlPads& pads_;
    Input input_;
    static constexpr std::size_t kTouches = std::tuple_size_v<decltype(Input::touches)>;

    std::array<std::optional<SDL_FingerID>, kTouches> fingers_;  // the mouse is not one of them
    std::array<bool, kTouches> changed_{};                       // went down or up since the last frame
    std::array<std::optional<Vec2>, kTouches> late_places_;      // where it went after that
};

}  // namespace pockmire
