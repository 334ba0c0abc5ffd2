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
    std::optional<Refusal> refusal;  // what the disk refused, with NotWritten
    bool unread = false;             // the refusal was of reading the save itself
};

/// Takes a backup and brings the save file from the data version `over` up to `ver`.
[[nodiscard]] Converted gamedataupdate(Files& files, GlobalState& global);

/// What the player is told when the disk won't take the converted file or its backup.
std::string unconverted_save_message(const Refusal& refusal);

}  // namespace pockmire
