#include "gamedata/save_file.hpp"

#include <fmt/format.h>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/setting_keys.hpp"

namespace pockmire {
namespace {

bool load_item(const Ini& ini, const Item& item, Progress& progress) {
    const ProtectedValue keys{kStoreData, item.key};
    const bool owned = keys.holds(ini, item.marker);
    if (!owned && !keys.absent(ini) && !keys.holds(ini, 0)) return false;
    progress.bought[ItemCatalogue::row(item)] = owned;
    return true;
}

}  // namespace

void write_progress(Ini& ini, const Progress& progress) {
    for (const ProgressKey& key : progress_keys()) key.save(ini, progress);
    // An item that isn't owned is skipped, so no save ever takes one away.
    for (const Item& item : ItemCatalogue::all()) {
        if (!item.free() && progress.owns(item)) ProtectedValue{kStoreData, item.key}.write(ini, item.marker);
    }
}

void save_gamedata(Files& files, const GlobalState& global) {
    if (global.hold.held()) return;
    if (files.exists(kSaveFile)) {
        edit_save_file(files, [&](Ini& ini) { write_progress(ini, global.progress); });
        return;
    }
    Ini ini;
    write_settings(ini, global.settings);
    write_progress(ini, global.progress);
    files.write(kSaveFile, ini.to_text());
}

bool load_gamedata(const Files& files, Progress& progress) {
    return load_gamedata(Ini(files.read(kSaveFile).value_or("")), progress);
}

bool load_gamedata(const Ini& ini, Progress& progress) {
    if (!ini.has(kPlayerData.name) || !ini.has(kDeathData.name)) return false;
    int dterr = 0;  // the values that failed
    for (const ProgressKey& key : progress_keys()) {
        if (!key.load(ini, progress)) ++dterr;
    }
    for (const Item& item : ItemCatalogue::all()) {
        if (!item.free() && !load_item(ini, item, progress)) ++dterr;
    }
    return dterr == 0;
}

std::string unreadable_save_message(const Refusal& refusal) {
    return fmt::format(
        "Pockmire: can't read the save file {} ({}).\n"
        "It is left as it is: start the game again once it can be read.",
        refusal.file, refusal.reason);
}

void save_settings(Files& files, const GlobalState& global, std::initializer_list<SettingField> fields) {
    if (global.hold.held()) return;
    edit_save_file(files, [&](Ini& ini) {
        for (const SettingField& field : fields) write_setting(ini, global.settings, field);
    });
}

}  // namespace pockmire
