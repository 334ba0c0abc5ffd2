#include "gamedata/start_up.hpp"

#include <utility>

#include "gamedata/name_rule.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/setting_keys.hpp"
#include "platform/link.hpp"

namespace pockmire {
namespace {

// The player waits for the launch and the menu anyway, so a refusal that may pass is given a moment.
constexpr Patience kWaits = Patience::AWhile;

GlobalState defaults_for(PlatformCode code) {
    GlobalState global;
    global.mobilever = code;
    Settings& settings = global.settings;
    settings.sfullscreen = settings.gp_vib = !global.mobile();
    settings.vibration = global.mobile();
    settings.tb_on = global.mobile();
    return global;
}

void record_system(Ini& ini, const SystemInfo& info) {
    ini.set("OSI", "OSL", info.language);
    ini.set("OSI", "OSR", info.region);
    ini.set("OSI", "OSV", info.version);
    ini.set("OSI", "OST", static_cast<int>(info.code));
}

void complete_first_launch_time(Ini& ini, const System& system) {
    const LocalTime now = system.now();
    const std::pair<std::string_view, double> record[] = {
        {"DTA", static_cast<double>(system.microseconds())},
        {"DTY", now.year},
        {"DTM", now.month},
        {"DTW", now.weekday},
        {"DTD", now.day},
        {"DTH", now.hour},
        {"DTM2", now.minute},
        {"DTS", now.second},
    };
    for (const auto& [key, value] : record) {
        if (!ini.has("DTI", key)) ini.set("DTI", key, value);
    }
}

void create_save_file(const Platform& platform, GlobalState& global) {
    Ini ini;
    record_system(ini, platform.system.info());
    complete_first_launch_time(ini, platform.system);
    write_settings(ini, global.settings);
    write_progress(ini, global.progress);
    if (auto refusal = platform.files.try_write(kSaveFile, ini.to_text(), kWaits)) {
        global.debt.progress = true;
        global.debt.refusal = std::move(refusal);
    }
}

void read_settings(const Platform& platform, GlobalState& global, Ini& ini) {
    Settings& settings = global.settings;
    complete_first_launch_time(ini, platform.system);
    reconcile_settings(ini, settings);
    if (!global.mobile() && std::exchange(settings.vibration, false))
        write_setting(ini, settings, &Settings::vibration);
    settings.username = clean_name(settings.username);
    if (!is_web_address(settings.website)) settings.website = kWebsite;
}

/// Writes what the start-up filled in. Nothing of the player's is lost when the disk won't take it, since
/// memory and the next launch fill it in alike; a save that follows owes its own refusal.
void store_start_up(Files& files, const GlobalState& global, const std::string& before, const Ini& ini) {
    if (!global.hold.held()) static_cast<void>(store_edit(files, before, ini, kWaits));
}

}  // namespace

SaveCheck game_start(const Platform& platform, GlobalState& global) {
    global = defaults_for(platform.system.info().code);
    const FileRead save = platform.files.try_read(kSaveFile, kWaits);
    // The game ends at once; the file is not touched, since it may well be whole.
    if (save.refusal) return SaveCheck::refused(*save.refusal);
    if (save.content) {
        Ini ini(*save.content);
        // The menu's room start, which follows at once, reports the damage.
        global.hold.damaged = !load_gamedata(ini, global.progress);
        read_settings(platform, global, ini);
        store_start_up(platform.files, global, *save.content, ini);
    } else {
        create_save_file(platform, global);
    }
    if (global.mobile()) {
        platform.window.set_stretched(global.settings.sfullscreen);
    } else if (global.settings.sfullscreen) {
        platform.window.set_fullscreen(true);
    }
    return {global.hold.held() ? SaveCheck::Found::Damaged : SaveCheck::Found::Whole};
}

SaveCheck reload_gamedata(const Platform& platform, GlobalState& global) {
    Settings& settings = global.settings;
    if (settings.tutorial != Tutorial::Finished) settings.tutorial = Tutorial::Offer;
    if (!global.mobile()) settings.sfullscreen = platform.window.fullscreen();
    // What a run couldn't save is newer than the file: it goes there first, or else stays in memory.
    if (global.debt.owed()) save_gamedata(platform.files, global, kWaits);
    const FileRead save = platform.files.try_read(kSaveFile, kWaits);
    if (save.refusal) return SaveCheck::refused(*save.refusal);
    if (!save.content) {
        global.hold = {};  // a new file is written whole, from memory
        save_gamedata(platform.files, global, kWaits);
        return {};
    }
    // Damage found once holds the file for the rest of the launch: only the player's answer ends it.
    Ini ini(*save.content);
    Progress loaded = global.progress;
    if (!load_gamedata(ini, loaded)) global.hold.damaged = true;
    if (!global.debt.progress) global.progress = loaded;
    reconcile_setting(ini, settings, &Settings::tutorial);
    // The frame's sync then stores the window's real state, where the two differ.
    if (!global.mobile()) reconcile_setting(ini, settings, &Settings::sfullscreen);
    store_start_up(platform.files, global, *save.content, ini);
    return {global.hold.held() ? SaveCheck::Found::Damaged : SaveCheck::Found::Whole};
}

void sync_fullscreen(const Platform& platform, GlobalState& global) {
    if (global.mobile() || platform.window.fullscreen() == global.settings.sfullscreen) return;
    global.settings.sfullscreen = !global.settings.sfullscreen;
    save_settings(platform.files, global, {&Settings::sfullscreen});
}

}  // namespace pockmire
