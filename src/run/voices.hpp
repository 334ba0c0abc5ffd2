#pragma once

#include "run/voice_clips.hpp"
#include "ui/context.hpp"

namespace pockmire {

/// Chooses and plays the goddess's lines. She never says the same thing twice running on one occasion.
class GoddessVoice {
public:
    explicit GoddessVoice(const Item& goddess) : line_(goddess.line), clips_(&repertoire(goddess)) {}

    void say_opening_line(Context& context) const;
    void say_stomp_line(Context& context);
    void say_escape_line(Context& context);
    void say_power_line(Context& context);
    void say_kill_line(Context& context);

private:
    GoddessLine line_;
    const Repertoire* clips_;

    // The last clip of each occasion.
    std::optional<Clip> voice_stomp;
    std::optional<Clip> voice_escape;
    std::optional<Clip> voice_power;
    std::optional<Clip> voice_kill;
    bool zefa_laught_c = false;  // she laughed as she grew, and laughs on until the runner's next escape
};

}  // namespace pockmire
