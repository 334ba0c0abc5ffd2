#include "gamedata/conversion.hpp"

#include <fmt/format.h>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/save_file.hpp"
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

Converted not_converted(std::string message) {
    return {Conversion::NotWritten, std::move(message)};
}

std::string unwritten_message(const Refusal& refusal, std::string_view after) {
    return fmt::format("Pockmire: can't convert the save file, because {} can't be written ({}).\n{}",
                       refusal.file, refusal.reason, after);
}

/// Puts the backup back as the conversion found it, and says where things are now.
std::string give_back(Files& files, const std::optional<std::string>& old_backup) {
    constexpr std::string_view kAsTheyWere = "The save file and its backup are left as they were.";
    const std::string backup = files.shown_name(kBackupFile);
    if (!old_backup) {
        files.remove(kBackupFile);
        if (!files.exists(kBackupFile)) return std::string(kAsTheyWere);
        return fmt::format(
            "The save file is left as it was, and {} is a copy of it that couldn't be removed.", backup);
    }
    const auto refusal = files.try_write(kBackupFile, *old_backup, Patience::AWhile);
    if (!refusal) return std::string(kAsTheyWere);
    return fmt::format(
        "The save file is left as it was, but {} now holds a copy of it: the backup's own content "
        "couldn't be written back ({}).",
        backup, refusal->reason);
}

}  // namespace

Converted gamedataupdate(Files& files, GlobalState& global) {
    // The player waits for the conversion anyway, so a refusal that may pass is given a moment.
    constexpr Patience kWaits = Patience::AWhile;
    const FileRead original = files.try_read(kSaveFile, kWaits);
    if (original.refusal) return not_converted(unreadable_save_message(*original.refusal));
    if (!original.content) {
        return not_converted(
            unreadable_save_message({files.shown_name(kSaveFile), "it is gone", Refusal::Kind::Gone}));
    }
    // A conversion that can't be written leaves the backup as it found it, so it must know what that was.
    const FileRead old_backup = files.try_read(kBackupFile, kWaits);
    if (old_backup.refusal) {
        return not_converted(fmt::format(
            "Pockmire: can't convert the save file, because its backup {} can't be read ({}), and the "
            "conversion would write over it.\nNothing was written: the save file and its backup are left as "
            "they were.",
            old_backup.refusal->file, old_backup.refusal->reason));
    }
    if (auto refusal = files.try_write(kBackupFile, *original.content, kWaits))
        return not_converted(
            unwritten_message(*refusal, "The save file and its backup are left as they were."));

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
    if (auto refusal = files.try_write(kSaveFile, ini.to_text(), kWaits))
        return not_converted(unwritten_message(*refusal, give_back(files, old_backup.content)));
    if (below(0.05)) files.remove(kLegacyVersionFile);
    settings = converted;
    return {};
}

}  // namespace pockmire
