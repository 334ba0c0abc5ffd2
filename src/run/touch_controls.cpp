/*
 * Turns raw touches into held and freshly pressed controls. step() lets a finger that has just
 * gone down claim a free control, then follows the fingers already holding one; add_to() reads the
 * outcome for the runner. A slot belongs to its finger until that lifts, wherever it wanders, and
 * `vjoy` exists just as long as the joystick's slot is held.
 */
#include "run/touch_controls.hpp"

namespace pockmire {
namespace {

constexpr double kFar = 1e6;  // an area that reaches the screen's edge has no end there
constexpr double kDeadZone = 30;

/// Where a finger takes hold of each TouchControl. It slides off one unit before the edge.
constexpr Box kAreas[] = {
    {1419, 79, 1555, 213},   {-kFar, 879, 210, kFar}, {209, 879, 391, kFar},  {-kFar, 312, 1570, kFar},
    {1700, 860, 1900, 1060}, {1570, 865, 1670, 965},  {1705, 730, 1805, 830},
};

bool slid_off(const Box& area, Vec2 at) {
    const Box hold = area.grown(-1);
    return at.x < hold.left || at.x > hold.right || at.y < hold.top || at.y > hold.bottom;
}

}  // namespace

bool TouchControls::available(TouchControl control, MobileMovement movement, bool runner_landed) const {
    const bool arrows = movement == MobileMovement::DPad;
    switch (control) {
        case TouchControl::Pause: return true;
        case TouchControl::Left:
        case TouchControl::Right: return arrows;
        case TouchControl::Joystick: return !arrows && runner_landed;
        // Without arrows, Run, Dash and Decoy can be claimed only while the joystick is held.
        default: return arrows || vjoy;
    }
}

void TouchControls::claim(std::size_t finger, Vec2 at, MobileMovement movement, bool runner_landed) {
    // The first free control in enum order wins. Left and Right overlap between x 209 and 210,
    // where a finger takes Left unless another already holds it.
    for (std::size_t index = 0; index < vtouch.size(); ++index) {
        const auto control = static_cast<TouchControl>(index);
        if (vtouch[index].finger || !kAreas[index].contains(at) ||
            !available(control, movement, runner_landed))
            continue;
        vtouch[index] = {finger, true, true};
        if (control == TouchControl::Joystick) vjoy = {at, at};
        if (control == TouchControl::Dash) dash_over_ = false;
        return;
    }
}

void TouchControls::follow_fingers(const Input& input) {
    for (std::size_t index = 0; index < vtouch.size(); ++index) {
        Slot& held = vtouch[index];
        if (!held.finger) continue;
        const Touch& touch = input.touches[*held.finger];
        const auto control = static_cast<TouchControl>(index);
        if (control == TouchControl::Joystick) {
            // `vjoy` has a value here because claim() sets it together with this slot, and the two
            // are cleared together.
            vjoy->finger = touch.at;
        } else if (slid_off(kAreas[index], touch.at)) {
            // The finger keeps the slot, so sliding back doesn't press the control again and no
            // other finger can take it.
            held.pressed = held.fresh = false;
        }
        if (touch.held) continue;
        // Pause acts on lifting, and only if the finger never slid off.
        if (control == TouchControl::Pause) pause_released_ = held.pressed;
        if (control == TouchControl::Joystick) vjoy.reset();
        held = {};
    }
}

void TouchControls::step(const Input& input, MobileMovement movement, bool runner_landed) {
    pause_released_ = false;
    // Cleared before any claim, so that a press is fresh for one frame and a held Dash or Decoy
    // doesn't repeat.
    for (Slot& held : vtouch) held.fresh = false;
    for (std::size_t finger = 0; finger < input.touches.size(); ++finger) {
        if (input.touches[finger].pressed) claim(finger, input.touches[finger].at, movement, runner_landed);
        // Runs after each finger, so a control let go in this frame is free for the next finger in
        // the list.
        follow_fingers(input);
    }
}

void TouchControls::add_to(RunnerInput& input) const {
    const double pull = vjoy ? vjoy->finger.x - vjoy->centre.x : 0;
    // A pull of exactly 30 counts for neither side. The two directions are overwritten, while the
    // buttons below add to what other input has already asked for.
    input.touch_left = pressed(TouchControl::Left) || pull < -kDeadZone;
    input.touch_right = pressed(TouchControl::Right) || pull > kDeadZone;
    input.sprint |= pressed(TouchControl::Run);
    input.dash |= slot(TouchControl::Dash).fresh;
    input.throw_decoy |= slot(TouchControl::Decoy).fresh;
}

}  // namespace pockmire
