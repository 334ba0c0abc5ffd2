#pragma once

#include "harness/driver.hpp"

namespace pockmire {

/// The two screens from which a player reaches the information and the settings.
enum class WindowHost { Menu, Pause };

// Each starts a new game, and opens the window from that screen.
void open_information(Driver& driver, WindowHost host, const Driver::Setup& setup = {});
void open_settings(Driver& driver, WindowHost host, const Driver::Setup& setup = {});

/// Presses the host's settings button.
void reopen_settings(Driver& driver, WindowHost host);

/// The middle of a tab of the settings window, and of a row's control. Both count from 0.
constexpr Vec2 settings_tab(int tab) {
    return {345.0 + 410 * tab, 245};
}
constexpr Vec2 settings_row(int row) {
    return {1580, 445.0 + 140 * row};
}

}  // namespace pockmire
