#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/geometry.hpp"

namespace pockmire {

/// A key, pad button or finger as one frame sees it.
class ButtonState {
public:
    bool held = false;
    bool pressed = false;   // went down in this frame
    bool released = false;  // went up in this frame

    /// Reports the device's state at any time between frames.
    void report(bool down) {
        const bool reported = held != (changes_ % 2 == 1);
        if (down == reported) return;
        changes_ += changes_ < kMostChanges ? 1 : -1;
    }

    /// Takes one reported change a frame, so that a tap shorter than a frame is still seen held.
    void next_frame() {
        pressed = changes_ > 0 && !held;
        released = changes_ > 0 && held;
        if (changes_ == 0) return;
        held = !held;
        --changes_;
    }

private:
    static constexpr int kMostChanges = 4;  // keeps a stalled game from replaying a long drum roll
    int changes_ = 0;
};

struct Touch : ButtonState {
    Vec2 at{-1, -1};  // in kScreen
};

enum class Key { Left, Right, Up, Down, A, D, Shift, Control, Space, Escape, Backspace, Enter, Count };
enum class PadButton { Bottom, Right, Left, Start, DpadLeft, DpadRight, Count };

template <typename Name>
struct Buttons {
    std::array<ButtonState, static_cast<std::size_t>(Name::Count)> all;

    ButtonState& operator[](Name name) { return all[static_cast<std::size_t>(name)]; }
    const ButtonState& operator[](Name name) const { return all[static_cast<std::size_t>(name)]; }
};

struct Pad {
    bool connected = false;
    double stick_x = 0;  // the left stick, -1 to 1
    Buttons<PadButton> buttons;
};

/// Pads whose buttons carry letters take the slots below this one, pads with shapes the others.
inline constexpr int kFirstShapesPad = 4;

/// What the player does in the current frame.
struct Input {
    std::array<Touch, 4> touches;  // the mouse is the first
    Buttons<Key> keys;
    std::array<Pad, 12> pads;
    int wheel = 0;      // above 0 when turned up
    std::string typed;  // UTF-8 text typed or pasted; '\b' for each backspace
    bool focused = true;
    bool suspended = false;  // the system has paused the application

    [[nodiscard]] const Touch& pointer() const { return touches[0]; }

    void next_frame() {
        for (auto& touch : touches) touch.next_frame();
        for (auto& key : keys.all) key.next_frame();
        for (auto& pad : pads) {
            for (auto& button : pad.buttons.all) button.next_frame();
        }
    }
};

}  // namespace pockmire
