#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// The help screen. True when the player closes it.
bool step_info_window(const Context& context, PressReleaseInput& input);
/// Dims the host's screen first. `gp_num` is the slot of the pad in use, whose buttons it then explains.
void draw_info_window(const Painter& painter, const PressReleaseInput& input, const GlobalState& global,
                      std::optional<int> gp_num);

}  // namespace pockmire
