#include "gamedata/conversion.hpp"

#include <fmt/format.h>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/setting_keys.hpp"

// Where a step writes a value from memory, it writes what the start-up load accepted, never the file's own
// value: a currency without its markers or an upgrade beyond its top level stays refused, however well its
// copies agree. The result is written once, in one piece: an interrupted conversion leaves the old file,
// and simply runs again.

namespace pockmire {
namespace {

constexpr std::string_view kLegacyVersionFile = "HALCYver.ini";

// Far beyond honest play, which earns some 100,000 chests an hour at the top tier.
constexpr double kMostChests = 1e11;
constexpr double kMostBestRun = 1e9;
constexpr double kMostChestsOfABeginner = 1e9;
constexpr double kBeginnersBestRun = 10;

/// What the start-up load accepted. A file of the first versions lacks a section that the load requires,
/// so the load took nothing from it; its values then pass the same tests one by one, and none is lost to a
/// default.
Progress accepted(const Ini& ini, const Progress& loaded) {
    Progress progress = loaded;
    if (ini.has(kPlayerData.name) && ini.has(kDeathData.name)) return progress;
    for (const ProgressKey& key : progress_keys()) static_cast<void>(key.load(ini, progress));
    return progress;
}

void write_from_memory(Ini& ini, const Progress& progress, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) progress_key(key).save(ini, progress);
}

/// The chests had no markers before, so the load never takes old ones: those of the file stand, with
/// their new markers, when their copies agree.
void save_in_full(Ini& ini, const Progress& progress) {
    const ProgressKey& chests = progress_key("GPDM");
    const auto stored = chests.keys.read(ini);
    write_progress(ini, progress);
    if (stored) chests.write(ini, *stored);
}

/// The tutorial used to be a flag: 1 when done.
void from_0_02(Ini& ini, Settings& settings) {
    const bool done = std::abs(ini.number(kSettingsSection, "GTI").value_or(0) - 1) < 1e-7;
    settings.tutorial = done ? Tutorial::Finished : Tutorial::Offer;
    write_setting(ini, settings, &Settings::tutorial);
}

/// Stocks got their cap, and the load now refuses a stock above it as damage. Such a stock, whose copies
/// agree, is taken at the cap.
void from_0_03(Ini& ini, Progress& progress) {
    for (const std::string_view name : {"GPDT", "GPDD"}) {
        const ProgressKey& key = progress_key(name);
        if (key.keys.read(ini).value_or(0) > kMaxStock) key.set(progress, kMaxStock);
    }
    save_in_full(ini, progress);
}

/// Pad rumble got a setting of its own.
void from_0_04(Ini& ini, Settings& settings, const Progress& progress) {
    settings.gp_vib = settings.vibration;
    write_setting(ini, settings, &Settings::gp_vib);
    save_in_full(ini, progress);
}

/// An owned item used to be stored as 1, and chests had no markers.
void from_0_06(Ini& ini, const Progress& progress) {
    constexpr std::string_view kOldItems[] = {"GSDE", "GSDE2", "GSDR", "GSDY",  "GSDY2", "GSDZ",
                                              "GSDG", "GSDG2", "GSDQ", "GSDSF", "GSDSY"};
    for (const Item& item : ItemCatalogue::all()) {
        const ProtectedValue keys{kStoreData, item.key};
        const bool old =
            std::find(std::begin(kOldItems), std::end(kOldItems), item.key) != std::end(kOldItems);
        if (old && keys.holds(ini, 1)) keys.write(ini, item.marker);
    }
    for (const std::string_view withdrawn : {"GSDR2", "GSDY3", "GSDY4"})
        ProtectedValue{kStoreData, withdrawn}.erase(ini);
    const ProgressKey& chests = progress_key("GPDM");
    if (const auto value = chests.keys.read(ini)) chests.write(ini, *value);
    write_from_memory(ini, progress, {"GPDMESB", "GPDLS"});
}

void from_0_07(Ini& ini, const Progress& progress) {
    write_from_memory(ini, progress,
                      {"GPDF", "GPDR", "GPDLD", "GPDDT", "GPDDI", "GPDLT", "GPDTS", "GPDTI", "GPDST"});
}

bool plausible(const Progress& progress) {
    const auto chests = static_cast<double>(progress.money);
    const auto best_run = static_cast<double>(progress.m1hihgchests);
    return chests <= kMostChests && best_run <= kMostBestRun &&
           (chests <= kMostChestsOfABeginner || best_run >= kBeginnersBestRun);
}

/// The summer event ended, and halloween came.
void from_0_09(Ini& ini, Progress& progress) {
    ini.erase("DPL");
    progress.evsummermoney = 0;
    write_from_memory(ini, progress,
                      {"GPDMESB", "GPDMEHP", "GPDEVHE", "GPDEVHR", "GPDEVHY", "GPDEVHO", "GPDEVHZ"});
}

}  // namespace

Converted gamedataupdate(Files& files, GlobalState& global) {
    FileRead original = files.try_read(kSaveFile);
    if (!original.content) {
        return {Conversion::NotWritten,
                original.refusal.value_or(Refusal{std::string(kSaveFile), "it is gone"}), true};
    }
    // A conversion that can't be written leaves the backup as it found it, too.
    const bool had_backup = files.exists(kBackupFile);
    const auto old_backup = files.read(kBackupFile);
    const auto give_back_the_backup = [&] {
        if (!had_backup) {
            files.remove(kBackupFile);
        } else if (old_backup) {
            files.write(kBackupFile, *old_backup);
        }
    };
    if (auto refusal = files.try_write(kBackupFile, *original.content))
        return {Conversion::NotWritten, refusal};

    Settings& settings = global.settings;
    // A step is due unless the file has already reached the version that the step leads to.
    const auto below = [over = settings.over](double version) { return is_newer(version, over); };
    Ini ini(*original.content);
    Progress progress = accepted(ini, global.progress);
    if (below(0.03)) from_0_02(ini, settings);
    if (below(0.04)) from_0_03(ini, progress);
    if (below(0.05)) from_0_04(ini, settings, progress);
    if (below(0.07)) from_0_06(ini, progress);
    if (below(0.08)) from_0_07(ini, progress);
    if (below(0.08) && !plausible(progress)) {
        files.remove(kBackupFile);
        files.remove(kSaveFile);
        return {Conversion::Implausible};
    }
    from_0_09(ini, progress);

    Settings converted = settings;
    converted.checkupdate = true;
    converted.over = ver;
    write_setting(ini, converted, &Settings::checkupdate);
    write_setting(ini, converted, &Settings::over);
    if (auto refusal = files.try_write(kSaveFile, ini.to_text())) {
        give_back_the_backup();
        return {Conversion::NotWritten, refusal};
    }
    if (below(0.05)) files.remove(kLegacyVersionFile);
    settings = converted;
    return {};
}

std::string unconverted_save_message(const Refusal& refusal) {
    return fmt::format(
        "Pockmire: can't convert the save file, because {} can't be written ({}).\n"
        "The save file and its backup are left as they were.",
        refusal.file, refusal.reason);
}

}  // namespace pockmire
