/*
 * Runs the pause menu, its fade and the windows over it as a small state machine. start opens the
 * menu, step moves between the states once a frame, and draw paints the menu first and an open
 * window on top. The menu, the information window and the question about leaving share one input,
 * while the settings window has its own. The fade counter is back at 0 before the state returns to
 * Running, so start needn't reset it.
 */
#include "run/pause.hpp"

#include "ui/dialog.hpp"
#include "windows/info_window.hpp"

namespace pockmire {
namespace {

constexpr int kFadeFrames = 5;

constexpr Text kTitle{"Pause", "Pausa", "一時停止"};
constexpr Button kResumeButton{{710, 467.5, 1080, 627.5}, {"Resume", "Reanudar", "再開"}, 0.7};
constexpr IconButton kInfoButton{{1090, 467.5, 1210, 627.5}, Icon::Information, 0.2};
constexpr IconButton kSettingsButton{{710, 637.5, 955, 797.5}, Icon::Settings, 0.25, 2};
constexpr IconButton kLeaveButton{{965, 637.5, 1210, 797.5}, Icon::Close, 0.2, 2};
// These two keep a wider gap, so that a press meant for the settings doesn't ask to leave.
constexpr HitArea kSettingsArea{kSettingsButton.box, {709, 636.5, 954, 798.5}};
constexpr HitArea kLeaveArea{kLeaveButton.box, {966, 636.5, 1211, 798.5}};

constexpr Text kLeaveWarning{"If you leave the game you#will lose the progress.",
                             "Si abandonas la partida#perderás el progreso.",
                             "ゲームを終了すると#進行状況が失われます。"};
constexpr Choices kLeaveChoices{Text{"Leave", "Abandonar", "退出"}, kCancel};

}  // namespace

// If the pointer is already down, that press is cancelled, so that letting go of it doesn't set
// off a menu button that happens to be underneath.
void Pause::start(const Context& context) {
    input_ = {};
    if (context.platform.input.pointer().held) input_.cancel_press();
    context.play(Sound::menu_sel);
    paused = PauseState::Menu;
}

// The order of the tests matters: while the menu fades in or out, neither key nor pointer gets
// through. Fading in takes five steps, and the sixth is the first to take input.
void Pause::step(const Run& run, Context& context, bool pause_key) {
    if (paused == PauseState::Resuming) {
        if (palp > 0) {
            --palp;
        } else {
            // Reached one step after the fade gets to 0, so open() stays true for six steps after
            // resuming.
            paused = PauseState::Running;
        }
    } else if (palp < kFadeFrames) {
        ++palp;
    } else if (pause_key) {
        // In a window the key does nothing, and the window isn't stepped in that frame either.
        if (paused != PauseState::Menu) return;
        context.play(Sound::menu_back);
        paused = PauseState::Resuming;
    } else if (paused == PauseState::Menu) {
        step_menu(context);
    } else if (paused == PauseState::ConfirmLeave) {
        // Just Information and Settings are left here. Both step functions return true when their
        // window is to close, which leads back to the menu.
        step_leave_question(run, context);
    } else if (paused == PauseState::Information ? step_info_window(context, input_)
                                                 : settings_.step(context, run.setup.sound_divider)) {
        paused = PauseState::Menu;
    }
}

void Pause::step_menu(const Context& context) {
    input_.poll(context, [&](PointerPass& pointer) {
        if (pointer.released(kResumeButton.box)) paused = PauseState::Resuming;
        if (pointer.released(kInfoButton.box)) paused = PauseState::Information;
        if (pointer.released(kSettingsArea)) paused = PauseState::Settings;
        if (pointer.released(kLeaveArea)) paused = PauseState::ConfirmLeave;
    });
}

void Pause::step_leave_question(const Run& run, Context& context) {
    input_.poll(context, [&](PointerPass& pointer) {
        // Silent, unlike the way back below, which plays its own sound. The tutorial is finished
        // before the run is left.
        if (pointer.released(HitArea{.box = kSmallDialog.first, .silent = true})) {
            finish_tutorial(context);
            leave_run(run, context, RoomId::Menu);
        }
        if (pointer.released(kSmallDialog.second)) {
            context.play(Sound::menu_back);
            paused = PauseState::Menu;
        }
    });
}

void Pause::draw_menu(const Painter& painter) const {
    Canvas& canvas = painter.canvas;
    const ButtonLook look{.alpha = static_cast<double>(palp) / kFadeFrames};
    // Under a window the menu gets a blank input; otherwise its buttons would react to presses
    // meant for the window.
    const PressReleaseInput input = paused == PauseState::Menu ? input_ : PressReleaseInput{};
    // At three frames into the fade the buttons have an alpha of 0.6 and the black cover 0.7 * 0.6
    // = 0.42.
    canvas.cover(kBlack, 0.7 * look.alpha);
    draw_text_outline(canvas, kTitle.in(painter.lang), {960, 300}, {.scale = 1.2});
    draw_button(painter, kResumeButton, input, look);
    for (const IconButton& button : {kInfoButton, kSettingsButton, kLeaveButton})
        draw_button(canvas, button, input, look);
}

void Pause::draw(const Painter& painter, const Run& run, const GlobalState& global) const {
    draw_menu(painter);
    if (paused == PauseState::Information) draw_info_window(painter, input_, global, run.pad.gp_num);
    if (paused == PauseState::Settings) settings_.draw_settings_window(painter, global);
    if (paused == PauseState::ConfirmLeave) {
        draw_dimming(painter.canvas);
        draw_dialog(painter, kSmallDialog, kLeaveChoices, input_);
        painter.lines(kLeaveWarning, {960, 460}, 60,
                      {.scale = 0.45, .alpha = 0.8, .max_width = kSmallDialog.text_width()});
    }
}

}  // namespace pockmire
