#pragma once

#include "gamedata/save_file.hpp"
#include "platform/ini.hpp"

namespace pockmire {

/// Writes the edited file back, if the edit changed it. Nothing when the disk holds it.
inline std::optional<Refusal> store_edit(Files& files, const std::string& before, const Ini& edited,
                                         Patience patience) {
    const std::string after = edited.to_text();
    if (after == before) return std::nullopt;
    return files.try_write(kSaveFile, after, patience);
}

void write_progress(Ini& ini, const Progress& progress);

}  // namespace pockmire
