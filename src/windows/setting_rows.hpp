#pragma once

#include <variant>
#include <vector>

#include "gamedata/global_state.hpp"

namespace pockmire {

enum class SettingsTab { General, Audio, Gameplay, Graphics };
enum class SubWindow { Language, EraseData, Censures };

/// One line of the settings window: a label and its control.
struct SettingRow {
    struct Switch {
        OnOff Settings::*field;
    };
    /// A volume, in tenths.
    struct Slider {
        double Settings::*field;
    };
    struct MovementChoice {};
    struct Opener {
        SubWindow opens;
        Text word;
    };

    Text label;
    std::variant<Switch, Slider, MovementChoice, Opener> control;
    bool enabled = true;
};

/// What the tab shows on this platform, from the top.
std::vector<SettingRow> setting_rows(SettingsTab tab, const GlobalState& global);

}  // namespace pockmire
