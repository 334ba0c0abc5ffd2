#pragma once

#include "gamedata/global_state.hpp"
#include "gamedata/save_file.hpp"
#include "platform/platform.hpp"

namespace pockmire {

/// The state at a launch or restart: defaults, then the save file, which a first launch creates.
/// Also sets the display mode. A save file that the system won't give is left untouched, and the game
/// must end.
[[nodiscard]] SaveCheck game_start(const Platform& platform, GlobalState& global);

/// At every entry into the menu room: reads the tutorial state, the progress and on a desktop the
/// screen mode again, or writes a vanished file anew. A damaged file is held until the player has answered
/// for it; one that the system won't give ends the game. Progress that memory owes the file is written
/// first, and kept when the file still won't take it.
[[nodiscard]] SaveCheck reload_gamedata(const Platform& platform, GlobalState& global);

/// On a desktop, records a change of the window's full-screen state. Called every frame.
void sync_fullscreen(const Platform& platform, GlobalState& global);

}  // namespace pockmire
