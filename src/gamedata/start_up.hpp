#pragma once

#include "gamedata/global_state.hpp"
#include "platform/platform.hpp"

namespace pockmire {

/// The state at a launch or restart: defaults, then the save file, which a first launch creates.
/// Also sets the display mode. A save file that the system won't give is only noted in the hold, and
/// the game must end.
GlobalState game_start(const Platform& platform);

/// At every entry into the menu room: reads the tutorial state, the progress and on a desktop the
/// screen mode again, or writes a vanished file anew. False when the file is damaged, which holds it
/// until the player has answered for it, or when the system won't give it, which ends the game.
[[nodiscard]] bool reload_gamedata(const Platform& platform, GlobalState& global);

/// On a desktop, records a change of the window's full-screen state. Called every frame.
void sync_fullscreen(const Platform& platform, GlobalState& global);

}  // namespace pockmire
