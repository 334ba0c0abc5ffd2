#pragma once

#include <string_view>

#include "gamedata/global_state.hpp"
#include "platform/files.hpp"

namespace pockmire {

inline constexpr std::string_view kSaveFile = "HALCYdat.ini";
/// Left by a conversion; its presence tells the menu that the release notes are owed.
inline constexpr std::string_view kBackupFile = "ub_HALCYdat.ini";

/// Writes all progress. A missing file is written whole, with the settings. A held file is left alone.
void save_gamedata(Files& files, const GlobalState& global);

/// Takes every value that passes its tests. False when any fails: the file is damaged.
[[nodiscard]] bool load_gamedata(const Files& files, Progress& progress);

/// Writes the given settings, as in save_settings(files, global, {&Settings::mvol}), or keeps them waiting
/// while the file is held. A missing file stays missing: one with settings alone would count as damaged.
void save_settings(Files& files, GlobalState& global, std::initializer_list<SettingField> fields);

}  // namespace pockmire
