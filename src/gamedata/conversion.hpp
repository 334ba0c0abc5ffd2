#pragma once

#include <optional>
#include <string>

#include "gamedata/global_state.hpp"
#include "platform/files.hpp"

namespace pockmire {

enum class Conversion {
    Done,
    Implausible,  // the save and its backup are deleted; the game must end
    NotWritten,   // the disk refused; the save and the backup are as they were, and the game must end
};

struct Converted {
    Conversion outcome = Conversion::Done;
    std::string told;  // with NotWritten, for the player: what the disk refused, and where the files now are
};

/// Takes a backup and brings the save file from the data version `over` up to `ver`.
[[nodiscard]] Converted gamedataupdate(Files& files, GlobalState& global);

}  // namespace pockmire
