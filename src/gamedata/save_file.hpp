#pragma once

#include <string>
#include <string_view>

#include "gamedata/global_state.hpp"
#include "platform/files.hpp"
#include "platform/ini.hpp"

namespace pockmire {

inline constexpr std::string_view kSaveFile = "HALCYdat.ini";
/// Left by a conversion; its presence tells the menu that the release notes are owed.
inline constexpr std::string_view kBackupFile = "ub_HALCYdat.ini";

/// Writes all progress. A missing file is written whole, with the settings. A held file is left alone.
void save_gamedata(Files& files, const GlobalState& global);

/// Takes every value that passes its tests. False when any fails: the file is damaged.
[[nodiscard]] bool load_gamedata(const Ini& ini, Progress& progress);
/// As above, from the file; one that is missing or can't be read counts as damaged.
[[nodiscard]] bool load_gamedata(const Files& files, Progress& progress);

/// What the player is told when the system won't let the game read its save file.
std::string unreadable_save_message(const Refusal& refusal);

/// Writes the given settings, as in save_settings(files, global, {&Settings::mvol}), unless the file is
/// held: then they stay in memory alone. A missing file stays missing: one with settings alone would count as
/// damaged.
void save_settings(Files& files, const GlobalState& global, std::initializer_list<SettingField> fields);

}  // namespace pockmire
