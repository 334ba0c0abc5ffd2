#pragma once

#include "platform/input.hpp"
#include "platform/sdl/handles.hpp"

namespace pockmire {

/// The connected gamepads, each in its slot of Input::pads.
class SdlPads {
public:
    void handle(const SDL_Event& event, Input& input);
    void rumble(int slot, double strength);

private:
    void connect(int device, Input& input);
    /// The slot of SDL's pad, or the number of slots when it has none.
    [[nodiscard]] std::size_t slot_of(SDL_JoystickID id) const;

    std::array<Handle<SDL_GameController, SDL_GameControllerClose>, std::tuple_size_v<decltype(Input::pads)>>
        pads_;
};

}  // namespace pockmire
