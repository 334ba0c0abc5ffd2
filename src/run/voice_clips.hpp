#pragma once

#include <optional>
#include <vector>

#include "gamedata/item_catalogue.hpp"
#include "platform/audio.hpp"

namespace pockmire {

/// A voice clip by its number. A negative number is a silence; there are several, so that a goddess
/// who never repeats herself can still keep quiet twice in a row.
using Clip = int;
using Clips = std::vector<Clip>;

inline constexpr Clip kSilence = -1;

/// What a goddess may say on each occasion. A clip listed twice is twice as likely.
struct Repertoire {
    Clips opening;
    Clips stomp;
    Clips escape;  // the runner has survived her stomp
    Clips power;   // she grows
    Clips kill;
};

const Repertoire& repertoire(const Item& goddess);
/// Nothing for a silence.
std::optional<Sound> clip_sound(Clip clip);

/// Cuts off the clips of one line's voice set, or of all three. The Elf and Rhosa lines have no set.
void stop_voices(Audio& audio, std::optional<GoddessLine> line = std::nullopt);

}  // namespace pockmire
