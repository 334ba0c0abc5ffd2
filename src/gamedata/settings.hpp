#pragma once

#include <string>

#include "gamedata/text.hpp"
#include "platform/build_settings.hpp"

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

/// The plain part of the save file. The defaults are a desktop's.
struct Settings {
    std::string website{kWebsite};  // what the Website button opens
    std::string username;
    Lang lang = Lang::NotChosen;
    Tutorial tutorial = Tutorial::Offer;
    double over = ver;  // the data version found in the save file

    bool checkupdate = true;  // look for updates at start-up
    bool autoshare = false;   // upload a new best run without asking

    // Volumes, 0 to 1.
    double mvol = 1;  // music
    double svol = 1;  // sounds
    double vvol = 1;  // voices

    bool sfullscreen = true;  // full screen on a desktop; on a mobile device, a stretched screen
    bool screenshake = true;
    bool transp_wins = true;  // the store is see-through

    bool vibration = false;  // of the device; each run derives it from gp_vib
    bool gp_on = true;       // gamepads are read
    bool gp_vib = true;      // pad rumble; on a mobile device, the wish for vibration
    bool tb_on = false;      // touch buttons
    MobileMovement mobile_movement = MobileMovement::DPad;

    // Content filters.
    bool gorecensu = false;
    bool vorecensu = false;
    bool underwearcensu = false;
    bool nudecensu = false;
    bool dirtycensu = false;
};

}  // namespace pockmire
