#include "gamedata/conversion.hpp"

#include "gamedata/progress_keys.hpp"
#include "gamedata/setting_keys.hpp"

// The steps work on the file's own values, never on what the start-up load made of an old file, so
// nothing that is stored can be lost to a default. The result is written once, in one piece: an
// interrupted conversion leaves the old file, and simply runs again.

namespace pockmire {
namespace {

constexpr std::string_view kLegacyVersionFile = "HALCYver.ini";

// Far beyond honest play, which earns some 100,000 chests an hour at the top tier.
constexpr double kMostChests = 1e11;
constexpr double kMostBestRun = 1e9;
constexpr double kMostChestsOfABeginner = 1e9;
constexpr double kBeginnersBestRun = 10;

double stored(const Ini& ini, std::string_view key) {
    return progress_key(key).keys.read(ini).value_or(0);
}

/// Keeps a sound value and gives it its markers; a missing or damaged one gets its default.
void carry_over(Ini& ini, const ProgressKey& key) {
    key.write(ini, key.keys.read(ini).value_or(static_cast<double>(key.least)));
}

void carry_over(Ini& ini, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) carry_over(ini, progress_key(key));
}

void carry_everything_over(Ini& ini) {
    for (const ProgressKey& key : progress_keys()) carry_over(ini, key);
}

/// The tutorial used to be a flag: 1 when done.
void from_0_02(Ini& ini, Settings& settings) {
    const bool done = std::abs(ini.number(kSettingsSection, "GTI").value_or(0) - 1) < 1e-7;
    settings.tutorial = done ? Tutorial::Finished : Tutorial::Offer;
    write_setting(ini, settings, &Settings::tutorial);
}

/// Stocks got their cap. One above it would count as damage from here on.
void from_0_03(Ini& ini) {
    for (const std::string_view key : {"GPDT", "GPDD"}) {
        if (stored(ini, key) > kMaxStock) progress_key(key).write(ini, kMaxStock);
    }
    carry_everything_over(ini);
}

/// Pad rumble got a setting of its own.
void from_0_04(Ini& ini, Settings& settings) {
    settings.gp_vib = settings.vibration;
    write_setting(ini, settings, &Settings::gp_vib);
    carry_everything_over(ini);
}

/// An owned item used to be stored as 1, and chests had no markers.
void from_0_06(Ini& ini) {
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
    carry_over(ini, {"GPDMESB", "GPDLS"});
}

void from_0_07(Ini& ini) {
    carry_over(ini, {"GPDF", "GPDR", "GPDLD", "GPDDT", "GPDDI", "GPDLT", "GPDTS", "GPDTI", "GPDST"});
}

bool plausible(const Progress& loaded) {
    const auto chests = static_cast<double>(loaded.money);
    const auto best_run = static_cast<double>(loaded.m1hihgchests);
    return chests <= kMostChests && best_run <= kMostBestRun &&
           (chests <= kMostChestsOfABeginner || best_run >= kBeginnersBestRun);
}

/// The summer event ended, and halloween came.
void from_0_09(Ini& ini) {
    ini.erase("DPL");
    progress_key("GPDMESB").write(ini, 0);
    carry_over(ini, {"GPDMEHP", "GPDEVHE", "GPDEVHR", "GPDEVHY", "GPDEVHO", "GPDEVHZ"});
}

}  // namespace

Conversion gamedataupdate(Files& files, GlobalState& global) {
    const auto original = files.read(kSaveFile);
    if (!original || !files.write(kBackupFile, *original)) return Conversion::NotWritten;

    Settings& settings = global.settings;
    // A step is due unless the file has already reached the version that the step leads to.
    const auto below = [over = settings.over](double version) { return is_newer(version, over); };
    Ini ini(*original);
    if (below(0.03)) from_0_02(ini, settings);
    if (below(0.04)) from_0_03(ini);
    if (below(0.05)) from_0_04(ini, settings);
    if (below(0.07)) from_0_06(ini);
    if (below(0.08)) from_0_07(ini);
    if (below(0.08) && !plausible(global.progress)) {
        files.remove(kBackupFile);
        files.remove(kSaveFile);
        return Conversion::Implausible;
    }
    from_0_09(ini);

    Settings converted = settings;
    converted.checkupdate = true;
    converted.over = ver;
    write_setting(ini, converted, &Settings::checkupdate);
    write_setting(ini, converted, &Settings::over);
    if (!files.write(kSaveFile, ini.to_text())) return Conversion::NotWritten;
    if (below(0.05)) files.remove(kLegacyVersionFile);
    settings = converted;
    return Conversion::Done;
}

}  // namespace pockmire
