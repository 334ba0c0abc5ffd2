/*
 * Runs the settings page: four tabs, the rows of the tab on show, and at times a smaller window on
 * top. While no sub-window is open, `step` handles Back, the tabs and the rows; otherwise the
 * sub-window gets the input. Stepping and drawing both take their rows from `setting_rows` and
 * their places from `control_box`, so a press lands on what is seen. Changes go into the live
 * settings first and are then saved field by field.
 */
#include "windows/settings_window.hpp"

#include "ui/music.hpp"
#include "windows/censures_window.hpp"
#include "windows/language_window.hpp"
#include "windows/page.hpp"
#include "windows/volume_slider.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Settings", "Ajustes", "設定"};
constexpr Box kTitleRule{660, 152, 1260, 155};

/// By SettingsTab.
constexpr std::array<Button, 4> kTabs{{
    {{145, 185, 545, 305}, {"General", "General", "一般的な"}, {0.84, 0.78, 0.72}},
    {{555, 185, 955, 305}, {"Audio", "Audio", "オーディオ"}, {0.84, 0.78, 0.72}},
    {{965, 185, 1365, 305}, {"Gameplay", "Jugabilidad", "ゲームプレイ"}, {0.84, 0.7, 0.68}},
    {{1375, 185, 1775, 305}, {"Graphics", "Gráficos", "グラフィック"}, {0.84, 0.78, 0.68}},
}};

constexpr double kRowScale = 0.84;
constexpr double kRowMargin = 110;
constexpr Text kOn{"On", "Si", "はい"};
constexpr Text kOff{"Off", "No", "ない"};
constexpr Text kDPad{"D-Pad", "Direcciones", "十字キー"};
constexpr Text kJoystick{"Joystick", "Palanca", "ジョイスティック"};

// Controls line up at the right, at 1810 - 110 = 1700. A switch in the third row, position 2, has
// its top at 385 + 280 = 665 and so fills 1460 to 1700 by 665 to 785. Four rows fit: a fifth would
// end at 1065, below the page's edge at 1055.
Box control_box(const SettingRow& row, std::size_t position) {
    // The width for openers and the movement choice; switches are narrower and sliders wider.
    double width = 480;
    if (std::holds_alternative<SettingRow::Switch>(row.control)) width = 240;
    if (std::holds_alternative<SettingRow::Slider>(row.control)) width = 590;
    const double top = 385 + 140 * static_cast<double>(position);
    const double right = kPage.right - kRowMargin;
    return {right - width, top, right, top + 120};
}

/// The control of any row but a slider's.
Button row_button(const SettingRow& row, const Box& box, const Settings& settings) {
    if (const auto* opener = std::get_if<SettingRow::Opener>(&row.control))
        return {box, opener->word, kRowScale};
    if (const auto* toggle = std::get_if<SettingRow::Switch>(&row.control))
        return {box, settings.*toggle->field ? kOn : kOff, kRowScale};
    // With openers and switches dealt with and sliders excluded by the caller, the movement choice
    // is what remains.
    if (settings.mobile_movement == MobileMovement::DPad) return {box, kDPad, kRowScale};
    // The scales go by language, and the long Japanese word needs the smaller 0.6 to fit the
    // button.
    return {box, kJoystick, {kRowScale, kRowScale, 0.6}};
}

void draw_row(const Painter& painter, const SettingRow& row, const Box& box, const Settings& settings,
              const PressReleaseInput& input) {
    constexpr ButtonLook kDisabled{.fill_alpha = 0.2, .outline_alpha = 0.3, .label_alpha = 0.3};
    const ButtonLook look = row.enabled ? ButtonLook{} : kDisabled;
    // The label may fill the space up to 40 short of its control: 1460 - 220 - 40 = 1200 beside a
    // switch, but 850 beside a slider, whose box starts at 1110.
    const double left = kPage.left + kRowMargin;
    painter.text(row.label, {left, box.centre().y},
                 {.scale = kRowScale,
                  .alpha = look.label_alpha * look.alpha,
                  .align = Align::Left,
                  .max_width = box.left - left - 40});
    if (const auto* slider = std::get_if<SettingRow::Slider>(&row.control)) {
        draw_slider(painter.canvas, box, settings.*slider->field, input);
    } else {
        draw_button(painter, row_button(row, box, settings), input, look);
    }
}

void apply_screen_mode(Context& context) {
    Window& window = context.platform.window;
    // A reference, so reading the window's state back corrects the setting itself and not a copy.
    OnOff& sfullscreen = context.global.settings.sfullscreen;
    if (context.global.mobile()) {
        window.set_stretched(sfullscreen);
    } else {
        window.set_fullscreen(sfullscreen);
        sfullscreen = window.fullscreen();  // the system may have refused
    }
}

void toggle_setting(Context& context, OnOff Settings::*field) {
    Settings& settings = context.global.settings;
    (settings.*field).toggle();
    // Comes after the toggle, whose new value it applies, and before the save, so that a refused
    // full screen is stored as off.
    if (field == &Settings::sfullscreen) apply_screen_mode(context);
    context.save_settings({field});
}

void toggle_movement(Context& context) {
    MobileMovement& movement = context.global.settings.mobile_movement;
    movement = movement == MobileMovement::DPad ? MobileMovement::Joystick : MobileMovement::DPad;
    context.save_settings({&Settings::mobile_movement});
}

}  // namespace

// Handles one row for one pointer pass. A slider is dealt with first and returns, since it
// responds while held; the other controls act on release.
void SettingsWindow::step_row(Context& context, PointerPass& pointer, const SettingRow& row, const Box& box,
                              double sound_divider) {
    if (const auto* slider = std::get_if<SettingRow::Slider>(&row.control)) {
        const auto result = step_slider(pointer, box, context.global.settings.*slider->field);
        // The music follows the slider during the drag, so the player hears the level before
        // letting go.
        if (result == PointerPass::Result::Held && slider->field == &Settings::mvol)
            music_volume_change(context, sound_divider);
        // Saved on release and not while held, so a whole drag costs one save.
        if (result == PointerPass::Result::Released) context.save_settings({slider->field});
        return;
    }
    // `enabled` is tested first, so a disabled row never asks for the release and can't take it.
    if (!row.enabled || !pointer.released(box)) return;
    if (const auto* toggle = std::get_if<SettingRow::Switch>(&row.control)) {
        toggle_setting(context, toggle->field);
    } else if (const auto* opener = std::get_if<SettingRow::Opener>(&row.control)) {
        sub_window_ = opener->opens;
    } else {
        toggle_movement(context);
    }
}

// True means that the sub-window is finished and can be closed. For the erase window that is a No;
// a deletion that succeeds restarts the game instead.
bool SettingsWindow::step_sub_window(Context& context) {
    if (sub_window_ == SubWindow::Language) return step_language_window(context, sub_input_);
    if (sub_window_ == SubWindow::Censures) return step_censures_window(context, sub_input_);
    return erase_data_.step(context);
}

bool SettingsWindow::step(Context& context, double sound_divider) {
    if (!sub_window_) {
        bool closed = false;
        input_.poll(
            context,
            [&](PointerPass& pointer) {
                closed = went_back(context, pointer);
                for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
                    // The tab on show is left out, so pressing it again does nothing.
                    if (tab != index_of(settingstap) && pointer.released(kTabs[tab].box))
                        settingstap = static_cast<SettingsTab>(tab);
                }
                // Built after the tabs, so the rows belong to a tab chosen in this very pass. The
                // release that chose it can't also hit a row, as tabs end at 305 and rows start at
                // 385.
                const auto rows = setting_rows(settingstap, context.global);
                for (std::size_t i = 0; i < rows.size(); ++i)
                    step_row(context, pointer, rows[i], control_box(rows[i], i), sound_divider);
            },
            SelectSound::UnlessBack);
        // A sub-window that this release opened already takes its first pass in this frame.
        if (!sub_window_) return closed;
    }
    // Closing a sub-window returns to the page and leaves the settings open, hence the false
    // below. The page takes input again from the next call.
    if (step_sub_window(context)) sub_window_.reset();
    return false;
}

// Needs `sub_window_` to be set, because it is dereferenced without a test; `draw_settings_window`
// checks it first.
void SettingsWindow::draw_sub_window(const Painter& painter, const GlobalState& global) const {
    draw_inset(painter.canvas, kPage);
    switch (*sub_window_) {
        case SubWindow::Language: draw_language_window(painter, sub_input_, global.mobile()); break;
        case SubWindow::EraseData: erase_data_.draw(painter); break;
        case SubWindow::Censures: draw_censures_window(painter, sub_input_, global.settings); break;
    }
}

void SettingsWindow::draw_settings_window(const Painter& painter, const GlobalState& global) const {
    Canvas& canvas = painter.canvas;
    draw_page(painter, kTitle, 960, input_);
    canvas.fill_box(kTitleRule, 0, {kWhite, 0.8});
    for (const Button& tab : kTabs) draw_button(painter, tab, input_);
    // Darkens the chosen tab. It must follow the loop, or the button would be painted over the
    // shade.
    canvas.fill_box(kTabs[index_of(settingstap)].box, kCornerRadius, {kBlack, 0.5});

    const auto rows = setting_rows(settingstap, global);
    for (std::size_t i = 0; i < rows.size(); ++i)
        draw_row(painter, rows[i], control_box(rows[i], i), global.settings, input_);
    // Drawn last, so that its shade covers the whole page, rows and tabs included.
    if (sub_window_) draw_sub_window(painter, global);
}

}  // namespace pockmire
