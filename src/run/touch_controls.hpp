#pragma once

#include <array>
#include <optional>

#include "gamedata/settings.hpp"
#include "platform/input.hpp"
#include "run/runner.hpp"

namespace pockmire {

enum class TouchControl { Pause, Left, Right, Joystick, Run, Dash, Decoy, Count };

/// The on-screen controls. Each is held by the finger that went down on it, until that finger lifts.
class TouchControls {
public:
    /// The floating joystick stands where its finger went down.
    struct Joystick {
        Vec2 centre;
        Vec2 finger;
    };

    void step(const Input& input, MobileMovement movement, bool runner_landed);
    void release_touch_controls() { *this = {}; }
    /// The dash button looks pressed only while its dash lasts.
    void dash_ended() { dash_over_ = pressed(TouchControl::Dash); }

    /// Adds what the fingers ask for in this frame.
    void add_to(RunnerInput& input) const;
    [[nodiscard]] bool asks_for_pause() const { return pause_released_; }

    /// Held by a finger that hasn't slid off.
    [[nodiscard]] bool pressed(TouchControl control) const { return slot(control).pressed; }
    [[nodiscard]] bool dash_looks_pressed() const { return pressed(TouchControl::Dash) && !dash_over_; }
    [[nodiscard]] const std::optional<Joystick>& joystick() const { return vjoy; }

private:
    struct Slot {
        std::optional<std::size_t> finger;
        bool pressed = false;
        bool fresh = false;  // pressed in this frame
    };

    [[nodiscard]] const Slot& slot(TouchControl control) const { return vtouch[index_of(control)]; }
    [[nodiscard]] bool available(TouchControl control, MobileMovement movement, bool runner_landed) const;
    void claim(std::size_t finger, Vec2 at, MobileMovement movement, bool runner_landed);
    void follow_fingers(const Input& input);

    std::array<Slot, index_of(TouchControl::Count)> vtouch;
    std::optional<Joystick> vjoy;
    bool dash_over_ = false;
    bool pause_released_ = false;
};

}  // namespace pockmire
