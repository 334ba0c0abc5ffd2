#pragma once

#include "gamedata/global_state.hpp"
#include "platform/files.hpp"

namespace pockmire {

enum class Conversion {
    Done,
    Implausible,  // the save and its backup are deleted; the game must end
    NotWritten,   // the disk refused; the save is as it was, and the game must end without claiming success
};

/// Takes a backup and brings the save file from the data version `over` up to `ver`.
[[nodiscard]] Conversion gamedataupdate(Files& files, GlobalState& global);

}  // namespace pockmire
