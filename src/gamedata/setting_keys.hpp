#pragma once

#include "gamedata/save_file.hpp"
#include "platform/ini.hpp"

namespace pockmire {

inline constexpr std::string_view kSettingsSection = "GOI";

void write_setting(Ini& ini, const Settings& settings, SettingField field);
void write_settings(Ini& ini, const Settings& settings);

/// Takes the stored value, brought into range. A key that is missing is written from `settings` instead;
/// one that holds no number leaves `settings` as it is.
void reconcile_setting(Ini& ini, Settings& settings, SettingField field);
void reconcile_settings(Ini& ini, Settings& settings);

}  // namespace pockmire
