#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gamedata/text.hpp"
#include "platform/build_settings.hpp"
#include "platform/files.hpp"

namespace pockmire {

/// The game's version, which is also the version of the data it writes.
inline constexpr double ver = 0.1;

/// Versions are short decimals that went through text, so they compare with a tolerance.
constexpr bool is_newer(double version, double than) {
    return version > than + 1e-9;
}

enum class MobileMovement { DPad = 1, Joystick };

/// Where a new player stands in the menu's guide. The run keeps its own lessons' steps.
enum class Tutorial {
    Finished = 0,
    Start = 10,  // the guide points at "Tutorial"; a run entered with anything but Finished is the tutorial
    OpenSetup = 11,
    InfoOpen = 12,
    ReadInfo = 13,
    ConfirmSkip = 14,
    Offer = 15,
};

/// A yes-or-no setting. The game writes only 0 and 1, but a number that an edited save file holds is
/// kept as it is until the player changes the setting. Either way, changing it makes 1 of anything
/// but 1, and 0 of 1.
template <bool kOnlyOneIsOn>
class StoredFlag {
public:
    constexpr StoredFlag(bool on = false) : number_(on ? 1 : 0) {}

    static constexpr StoredFlag stored(double number) {
        StoredFlag flag;
        flag.number_ = number;
        return flag;
    }

    constexpr operator bool() const { return kOnlyOneIsOn ? is_one() : number_ > 0.5; }
    [[nodiscard]] constexpr double number() const { return number_; }
    /// Exactly what the game writes for on.
    [[nodiscard]] constexpr bool is_one() const { return number_ == 1; }

    constexpr void toggle() { number_ = number_ == 1 ? 0 : 1; }

private:
    double number_;
};

/// A switch of the settings window: any number above a half counts as on.
using OnOff = StoredFlag<false>;
/// A content filter: it censors at 1 and at nothing else.
using Filter = StoredFlag<true>;

/// The plain part of the save file. The defaults are a desktop's.
struct Settings {
    std::string website{kWebsite};  // what the Website button opens
    std::string username;
    Lang lang = Lang::NotChosen;
    Tutorial tutorial = Tutorial::Offer;
    double over = ver;  // the data version found in the save file

    OnOff checkupdate = true;  // look for updates at start-up
    OnOff autoshare = false;   // upload a new best run without asking, only at exactly 1

    // Volumes, 0 to 1.
    double mvol = 1;  // music
    double svol = 1;  // sounds
    double vvol = 1;  // voices

    OnOff sfullscreen = true;  // full screen on a desktop; on a mobile device, a stretched screen
    OnOff screenshake = true;
    OnOff transp_wins = true;  // the store is see-through

    bool vibration = false;  // of the device; each run derives it from gp_vib
    OnOff gp_on = true;      // gamepads are read
    OnOff gp_vib = true;     // pad rumble; on a mobile device, the wish for vibration
    OnOff tb_on = false;     // touch buttons
    MobileMovement mobile_movement = MobileMovement::DPad;

    // Content filters.
    Filter gorecensu = false;
    Filter vorecensu = false;
    Filter underwearcensu = false;
    Filter nudecensu = false;
    Filter dirtycensu = false;
};

/// One setting, as in &Settings::mvol.
using SettingField =
    std::variant<bool Settings::*, OnOff Settings::*, Filter Settings::*, double Settings::*,
                 std::string Settings::*, Lang Settings::*, Tutorial Settings::*, MobileMovement Settings::*>;

/// A save file that the last load found damaged is kept byte for byte until the player has answered for
/// it: nothing is written to it meanwhile, and settings changed meanwhile live in memory only.
struct SaveHold {
    bool damaged = false;

    [[nodiscard]] bool held() const { return damaged; }
};

/// What memory holds and the save file doesn't, since the system refused the writes meant for it. Every
/// later write of the file writes it too; at the game's end one more try is made, and when that fails as
/// well, the player is told what is lost.
struct SaveDebt {
    bool progress = false;
    std::vector<SettingField> settings;
    std::optional<Refusal> refusal;  // the last one
    bool unread = false;             // the last refusal was of reading the file, before the write

    [[nodiscard]] bool owed() const { return progress || !settings.empty(); }
};

}  // namespace pockmire
