#pragma once

#include "gamedata/save_file.hpp"
#include "platform/ini.hpp"

namespace pockmire {

/// Opens the save file, lets `edit` change it and writes it back in one piece, if it changed.
/// A file that is missing or can't be read is left alone. True when the disk holds the result.
template <typename Edit>
bool edit_save_file(Files& files, Edit edit) {
    const auto before = files.read(kSaveFile);
    if (!before) return false;
    Ini ini(*before);
    edit(ini);
    const std::string after = ini.to_text();
    return after == *before || files.write(kSaveFile, after);
}

/// As above, but a held file is only read: whatever `edit` changes stays in memory.
template <typename Edit>
bool edit_save_file(Files& files, const SaveHold& hold, Edit edit) {
    if (!hold.held()) return edit_save_file(files, edit);
    if (const auto text = files.read(kSaveFile)) {
        Ini ini(*text);
        edit(ini);
    }
    return false;
}

void write_progress(Ini& ini, const Progress& progress);

}  // namespace pockmire
