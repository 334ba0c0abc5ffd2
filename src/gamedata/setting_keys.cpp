/*
 * Moves settings between memory and the GOI section of an Ini, one key for each table row. The
 * table pairs keys with pointers to members, and std::visit turns such a pointer into a typed
 * call, so that overloads of take, read and write handle each kind of value. Reconciling reads a
 * key into memory, or writes memory's value where the key is missing. The disk is not touched
 * here: storing the Ini is left to the caller.
 */
#include "gamedata/setting_keys.hpp"

#include <algorithm>
#include <cmath>

namespace pockmire {
namespace {

struct SettingKey {
    std::string_view key;
    SettingField field;
};

// Loading and saving all settings goes by these rows alone, so a member without a row is neither
// read nor written. A renamed key would no longer find the value in an existing save, and memory's
// value would be written in its place.
constexpr SettingKey kKeys[] = {
    {"WSL", &Settings::website},      {"PDN", &Settings::username},
    {"GOU", &Settings::checkupdate},  {"GOA", &Settings::autoshare},
    {"GOV", &Settings::vvol},         {"GOS", &Settings::svol},
    {"GOM", &Settings::mvol},         {"GOL", &Settings::lang},
    {"GOF", &Settings::sfullscreen},  {"GOO", &Settings::over},
    {"GOD", &Settings::vibration},    {"GOT", &Settings::screenshake},
    {"GOG", &Settings::gp_on},        {"GOGV", &Settings::gp_vib},
    {"GOTB", &Settings::tb_on},       {"GOVM", &Settings::mobile_movement},
    {"GOTW", &Settings::transp_wins}, {"GOC1", &Settings::gorecensu},
    {"GOC2", &Settings::vorecensu},   {"GOC3", &Settings::underwearcensu},
    {"GOC4", &Settings::nudecensu},   {"GOC5", &Settings::dirtycensu},
    {"GTI", &Settings::tutorial},
};

// The field must have a row in kKeys.
std::string_view key_of(SettingField field) {
    return std::find_if(std::begin(kKeys), std::end(kKeys),
                        [&](const auto& row) { return row.field == field; })
        ->key;
}

bool is(double stored, int code) {
    return std::abs(stored - code) < 1e-7;
}

void take(double stored, bool& value) {
    value = stored > 0.5;
}
/// An odd number is kept; one that went through text a little off 0 or 1 is taken as that.
template <bool kOnlyOneIsOn>
void take(double stored, StoredFlag<kOnlyOneIsOn>& value) {
    // 0.99999999 becomes exactly 1, which is_one and toggle compare with. 0.7 stays 0.7, which is
    // on for an OnOff and off for a Filter.
    value = StoredFlag<kOnlyOneIsOn>::stored(is(stored, 0) || is(stored, 1) ? std::round(stored) : stored);
}
void take(double stored, double& value) {
    value = stored;
}
void take(double stored, MobileMovement& value) {
    value = is(stored, 1) ? MobileMovement::DPad : MobileMovement::Joystick;
}
void take(double stored, Tutorial& value) {
    value = stored > 0 ? Tutorial::Offer : Tutorial::Finished;  // an unfinished guide starts over
}
void take(double stored, Lang& value) {
    // English is the fallback: a stored 1 or an unknown 7 matches nothing in the loop and stays
    // English, while 0 still means not chosen.
    value = Lang::English;
    for (const Lang lang : {Lang::NotChosen, Lang::Spanish, Lang::Japanese}) {
        if (is(stored, static_cast<int>(lang))) value = lang;
    }
}

bool read(const Ini& ini, std::string_view key, std::string& value) {
    value = ini.text(kSettingsSection, key).value_or(value);
    return ini.has(kSettingsSection, key);
}
/// A key that holds no number leaves the value as it was, and is still there: nothing overwrites it.
template <typename Value>
bool read(const Ini& ini, std::string_view key, Value& value) {
    if (const auto stored = ini.number(kSettingsSection, key)) take(*stored, value);
    return ini.has(kSettingsSection, key);
}

void write(Ini& ini, std::string_view key, const std::string& value) {
    ini.set(kSettingsSection, key, value);
}
template <bool kOnlyOneIsOn>
void write(Ini& ini, std::string_view key, StoredFlag<kOnlyOneIsOn> value) {
    // The general template below would cast through operator bool and store an OnOff of 0.7 as 1.
    ini.set(kSettingsSection, key, value.number());
}
template <typename Value>
void write(Ini& ini, std::string_view key, Value value) {
    ini.set(kSettingsSection, key, static_cast<double>(value));
}

}  // namespace

void write_setting(Ini& ini, const Settings& settings, SettingField field) {
    std::visit([&](auto member) { write(ini, key_of(field), settings.*member); }, field);
}

void write_settings(Ini& ini, const Settings& settings) {
    for (const SettingKey& row : kKeys) write_setting(ini, settings, row.field);
}

void reconcile_setting(Ini& ini, Settings& settings, SettingField field) {
    const bool found =
        std::visit([&](auto member) { return read(ini, key_of(field), settings.*member); }, field);
    if (!found) write_setting(ini, settings, field);
}

void reconcile_settings(Ini& ini, Settings& settings) {
    for (const SettingKey& row : kKeys) reconcile_setting(ini, settings, row.field);
    // Only memory is clamped: a stored 1.7 becomes 1 here, while the Ini keeps 1.7 until the
    // setting is next written.
    for (double* volume : {&settings.mvol, &settings.svol, &settings.vvol})
        *volume = std::clamp(*volume, 0.0, 1.0);
    settings.sfullscreen = static_cast<bool>(settings.sfullscreen);  // a screen mode is on or off
}

}  // namespace pockmire
