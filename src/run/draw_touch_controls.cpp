/*
 * Draws the on-screen controls from the touch state and tells by colour what the runner can do
 * now. Run and dash turn from teal to red when they are not possible, and the decoy button fades.
 * A press shows on these three only while the action is possible. With tb_on off, at most the
 * pause button is drawn.
 */
#include "run/draw_touch_controls.hpp"

namespace pockmire {
namespace {

constexpr double kRadius = 12;
constexpr Paint kPressed{kBlack, 0.5};
constexpr Paint kReady{kTeal, 0.8, kCyan};
constexpr Paint kNotReady{kRed, 0.3, kDarkRed};

/// A black shape of the runner on a round button.
struct Silhouette {
    // A place on the screen, not an offset from the button. The height comes from the button's
    // centre, so a button that moves sideways needs its figures moved too.
    double x;
    double alpha;
    int frame = 5;
    bool running = true;
};

// The span does not own its figures, so they must live as long as the button; here they are
// constants of the file.
struct RoundButton {
    Vec2 centre;
    double radius;
    double figure_scale;
    std::span<const Silhouette> figures;
};

constexpr Silhouette kRunFigures[] = {{1800, 1, 3}};
// Later figures lie over earlier ones, and the rising alpha makes the first two look like a trail
// behind the third.
constexpr Silhouette kDashFigures[] = {{1595, 0.5}, {1625, 0.8}, {1655, 1}};
constexpr Silhouette kDecoyFigures[] = {{1730, 1, 0, false}, {1760, 0.5}, {1790, 1}};
constexpr RoundButton kRunButton{{1800, 960}, 100, 0.7, kRunFigures};
constexpr RoundButton kDashButton{{1620, 915}, 60, 0.3, kDashFigures};
constexpr RoundButton kDecoyButton{{1755, 780}, 60, 0.3, kDecoyFigures};

void draw_pause_button(Canvas& canvas, bool pressed) {
    constexpr Box kButton{1720, 80, 1854, 212};
    constexpr Box kBar{1743, 90, 1775, 202};
    // The pause button is laid out in a larger view of its own, 2320 by 1280. The screen's view
    // must be put back afterwards for the other controls.
    canvas.set_view({0, 0, 2320, 1280});
    canvas.fill_box(kButton, kRadius, {kWhite, 0.3});
    canvas.fill_box(kButton.grown(-1), kRadius,
                    pressed ? Paint{kDarkGrey, 0.8, kBlack} : Paint{kBlack, 0.8, kDarkGrey});
    for (const double x : {0, 54}) canvas.fill_box(kBar.moved({x, 0}), kRadius, {kWhite, 0.8});
    canvas.set_view(kScreen);
}

void draw_arrow_button(Canvas& canvas, double left, std::string_view label, bool pressed) {
    const Box box{left, 900, left + 160, 1060};
    canvas.fill_box(box, kRadius, {kSilver, 0.8});
    canvas.text(label, {box.centre().x, 970}, {.scale = 1.5, .colour = kBlack, .alpha = 0.8});
    if (pressed) canvas.fill_box(box, kRadius, kPressed);
}

void draw_joystick(Canvas& canvas, const TouchControls::Joystick& joystick) {
    constexpr double kThrow = 100;
    const Vec2 pull = joystick.finger - joystick.centre;
    // Each axis is limited on its own, so a pull of (150, 60) puts the knob at (100, 60). It moves
    // within a square and can reach past the rim of the base on a diagonal.
    const Vec2 knob{std::clamp(pull.x, -kThrow, kThrow), std::clamp(pull.y, -kThrow, kThrow)};
    canvas.fill_disc(joystick.centre, 200, {kBlack, 0.6});
    canvas.fill_disc(joystick.centre + knob, 100, {kSilver, 0.8});
}

void draw_round_button(Canvas& canvas, const RoundButton& button, const Item& skin, const Paint& paint,
                       bool pressed) {
    canvas.fill_disc(button.centre, button.radius, paint);
    for (const Silhouette& figure : button.figures) {
        // The figures fade with their button: one of alpha 0.5 gets 0.4 on a ready button and 0.15
        // on one that is not.
        canvas.sprite(figure.running ? skin.running : skin.sprite, {figure.x, button.centre.y},
                      {.frame = figure.frame,
                       .scale = button.figure_scale,
                       .tint = kBlack,
                       .alpha = paint.alpha * figure.alpha});
    }
    if (pressed) canvas.fill_disc(button.centre, button.radius, kPressed);
}

void draw_action_buttons(Canvas& canvas, const TouchControls& touch, const Run& run,
                         const Progress& progress) {
    const Item& skin = *run.setup.skin;
    const bool can_run = !run.runner.rstamplayer;
    const bool can_dash = run.runner.can_dash();
    const bool can_throw = can_throw_decoy(run, progress);
    draw_round_button(canvas, kRunButton, skin, can_run ? kReady : kNotReady,
                      can_run && touch.pressed(TouchControl::Run));
    draw_round_button(canvas, kDashButton, skin, can_dash ? kReady : kNotReady,
                      can_dash && touch.dash_looks_pressed());
    draw_round_button(canvas, kDecoyButton, skin, {kSilver, can_throw ? 0.8 : 0.3, kWhite},
                      can_throw && touch.pressed(TouchControl::Decoy));
}

}  // namespace

void draw_touch_controls(Canvas& canvas, const TouchControls& touch, const Run& run,
                         const GlobalState& global) {
    const Settings& settings = global.settings;
    // A mobile device gets this button even with the other touch controls turned off.
    if (global.mobile() || settings.tb_on) draw_pause_button(canvas, touch.pressed(TouchControl::Pause));
    if (!settings.tb_on) return;

    if (settings.mobile_movement == MobileMovement::DPad) {
        draw_arrow_button(canvas, 20, "<", touch.pressed(TouchControl::Left));
        draw_arrow_button(canvas, 210, ">", touch.pressed(TouchControl::Right));
    } else if (touch.joystick()) {
        draw_joystick(canvas, *touch.joystick());
    } else {
        // With the joystick chosen but none on the screen, the action buttons stay away as well.
        return;
    }
    draw_action_buttons(canvas, touch, run, global.progress);
}

}  // namespace pockmire
