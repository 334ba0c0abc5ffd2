#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/global_state.hpp"
#include "platform/files.hpp"
#include "platform/ini.hpp"

namespace pockmire {

inline constexpr std::string_view kSaveFile = "HALCYdat.ini";
/// Left by a conversion; its presence tells the menu that the release notes are owed.
inline constexpr std::string_view kBackupFile = "ub_HALCYdat.ini";

/// What a read of the save file for loading found. A missing file is written anew, so it is not found.
struct SaveCheck {
    enum class Found { Whole, Damaged, Refused };
    Found found = Found::Whole;
    std::optional<Refusal> refusal;  // with Refused: the system won't give the file, and the game must end

    static SaveCheck refused(Refusal refusal) { return {Found::Refused, std::move(refusal)}; }
    [[nodiscard]] bool whole() const { return found == Found::Whole; }
    [[nodiscard]] bool damaged() const { return found == Found::Damaged; }
};

/// Writes all progress, and whatever earlier writes of the save file owe (SaveDebt). A missing file is
/// written whole, with the settings. A held file is left alone. A refusal, in reading the file to write it
/// or in writing it, leaves the file as it was and the progress owed.
void save_gamedata(Files& files, GlobalState& global, Patience patience = Patience::Once);

/// Writes the given settings, as in save_settings(files, global, {&Settings::mvol}), and whatever is owed,
/// unless the file is held: then they stay in memory alone. A missing file stays missing: one with
/// settings alone would count as damaged, and the next save writes it whole.
void save_settings(Files& files, GlobalState& global, std::initializer_list<SettingField> fields,
                   Patience patience = Patience::Once);

/// At the game's end: one more try at what is owed. What the player is told when that fails too.
[[nodiscard]] std::optional<std::string> settle_save_debt(Files& files, GlobalState& global);

/// Takes every value that passes its tests. False when any fails: the file is damaged.
[[nodiscard]] bool load_gamedata(const Ini& ini, Progress& progress);
/// As above, from the file; one that is missing or can't be read counts as damaged.
[[nodiscard]] bool load_gamedata(const Files& files, Progress& progress);

/// What the player is told when the system won't let the game read its save file, with advice that fits.
std::string unreadable_save_message(const Refusal& refusal);

}  // namespace pockmire
