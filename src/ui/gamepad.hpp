#pragma once

#include "ui/context.hpp"

namespace pockmire {

/// What the keyboard and the pad ask for in this frame.
struct Intents {
    bool key_moveR = false;
    bool key_moveL = false;
    bool key_run = false;
    bool key_dodge = false;   // only in the frame of the press
    bool key_action = false;  // likewise: throw a decoy
    bool pause = false;       // likewise: Escape or Start
};

struct PadState {
    std::optional<int> gp_num;  // the slot of the pad in use
    int gp_vib_t = 0;           // milliseconds of rumble left; set it to ask for rumble
};

/// Once a frame: chooses the pad, plays its rumble out and reads the intents.
Intents gamepad(const Context& context, PadState& state);

}  // namespace pockmire
