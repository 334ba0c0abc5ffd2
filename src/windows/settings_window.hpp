#pragma once

#include "windows/data_window.hpp"
#include "windows/setting_rows.hpp"

namespace pockmire {

/// The settings on their four tabs, with the sub-windows for language, erasing data and content filters.
/// A change is in force and saved at once. Kept between two visits, it reopens on the tab last used.
class SettingsWindow {
public:
    /// True when the player closes it. `sound_divider` is the run's, which the music slider must respect.
    bool step(Context& context, double sound_divider = 1);
    /// Dims the host's screen first.
    void draw_settings_window(const Painter& painter, const GlobalState& global) const;

private:
    void step_row(Context& context, PointerPass& pointer, const SettingRow& row, const Box& box,
                  double sound_divider);
    bool step_sub_window(Context& context);
    void draw_sub_window(const Painter& painter, const GlobalState& global) const;

    SettingsTab settingstap = SettingsTab::General;
    std::optional<SubWindow> sub_window_;
    DataWindow erase_data_{DataMatter::Erase};
    PressReleaseInput input_;
    PressReleaseInput sub_input_;
};

}  // namespace pockmire
