#pragma once

#include "run/run.hpp"
#include "windows/settings_window.hpp"

namespace pockmire {

enum class PauseState { Running, Resuming, Menu, Information, Settings, ConfirmLeave };

/// The pause menu and the windows that it opens.
class Pause {
public:
    [[nodiscard]] bool open() const { return paused != PauseState::Running; }

    void start(const Context& context);
    /// `pause_key`: Escape or Start was pressed.
    void step(const Run& run, Context& context, bool pause_key);
    void draw(const Painter& painter, const Run& run, const GlobalState& global) const;

private:
    void step_menu(const Context& context);
    void step_leave_question(const Run& run, Context& context);
    void draw_menu(const Painter& painter) const;

    PauseState paused = PauseState::Running;
    int palp = 0;  // frames into the fade
    PressReleaseInput input_;
    SettingsWindow settings_;
};

}  // namespace pockmire
