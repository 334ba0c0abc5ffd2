/*
 * Turns keyboard and pad into one set of intents a frame. It first picks a pad slot, then counts
 * the rumble time down and passes the rumble on, and last merges the keys with that pad. The
 * caller keeps the PadState between frames, since the rumble time left lives there. Without a pad,
 * a default Pad{} takes its place, so the merge needs no second path.
 */
#include "ui/gamepad.hpp"

namespace pockmire {
namespace {

// Taken off once a call, whatever the real frame time: a gp_vib_t of 100 rumbles for three frames
// (100, 55, 10) and then stops.
constexpr int kRumbleMillisecondsAFrame = 45;
constexpr double kStickThreshold = 0.5;

std::optional<int> highest_connected(const Input& input, int slots) {
    for (int slot = slots - 1; slot >= 0; --slot) {
        if (input.pads[slot].connected) return slot;
    }
    return std::nullopt;
}

// Slots 2 to 0 go first and higher ones serve only when those are empty: with pads in 0, 2 and 3,
// slot 2 wins.
std::optional<int> choose_pad(const Context& context) {
    if (!context.global.settings.gp_on || context.global.mobile()) return std::nullopt;
    const Input& input = context.platform.input;
    const auto preferred = highest_connected(input, 3);
    return preferred ? preferred : highest_connected(input, static_cast<int>(input.pads.size()));
}

Intents read_intents(const Buttons<Key>& keys, const Pad& pad) {
    return {
        .key_moveR = keys[Key::D].held || keys[Key::Right].held || pad.stick_x > kStickThreshold ||
                     pad.buttons[PadButton::DpadRight].held,
        .key_moveL = keys[Key::A].held || keys[Key::Left].held || pad.stick_x < -kStickThreshold ||
                     pad.buttons[PadButton::DpadLeft].held,
        .key_run = keys[Key::Shift].held || pad.buttons[PadButton::Left].held,
        .key_dodge = keys[Key::Control].pressed || pad.buttons[PadButton::Right].pressed,
        .key_action = keys[Key::Space].pressed || pad.buttons[PadButton::Bottom].pressed,
        .pause = keys[Key::Escape].pressed || pad.buttons[PadButton::Start].pressed,
    };
}

}  // namespace

Intents gamepad(const Context& context, PadState& state) {
    state.gp_num = choose_pad(context);
    const bool rumbling = state.gp_vib_t > 0;
    if (rumbling) state.gp_vib_t -= kRumbleMillisecondsAFrame;
    // Sent in each frame with a pad, because the 0 is what ends a rumble.
    if (state.gp_num) context.platform.system.rumble(*state.gp_num, rumbling ? 1 : 0);

    const Input& input = context.platform.input;
    return read_intents(input.keys, state.gp_num ? input.pads[*state.gp_num] : Pad{});
}

}  // namespace pockmire
