/*
 * Steps and draws a slider that moves in tenths. step_slider turns a held pointer into a value and
 * draw_slider places the knob from that value, so both must use the same step of 50.
 */
#include "windows/volume_slider.hpp"

#include "ui/painter.hpp"

namespace pockmire {
namespace {

constexpr double kCapWidth = 20;
constexpr double kTenth = 50;  // how far the knob moves for each

}  // namespace

PointerPass::Result step_slider(PointerPass& pointer, const Box& box, double& value) {
    const HitArea area{.box = box, .keeps_press = true};
    const auto result = pointer.test(area);
    if (result == PointerPass::Result::Held && area.hit.contains(pointer.at())) {
        // Counts whole steps back from the last one. With the right edge at 1000 and the pointer
        // at 880, (1000 - 25 - 880) / 50 is 1.9, floored to 1, which gives 0.9. The clamp keeps
        // pointers over the end caps at 0 or 1.
        const double tenths_short = std::floor((box.right - kTenth / 2 - pointer.at().x) / kTenth);
        value = std::clamp(10 - tenths_short, 0.0, 10.0) / 10;
    }
    return result;
}

void draw_slider(Canvas& canvas, const Box& box, double value, const PressReleaseInput& input) {
    const std::pair<Box, double> parts[] = {
        {{box.left, box.top, box.left + kCapWidth, box.bottom}, 8},
        {Box::around(box.centre(), box.width() / 2 - kCapWidth - 1, 10), 4},
        {{box.right - kCapWidth, box.top, box.right, box.bottom}, 8},
    };
    for (const auto& [part, radius] : parts) {
        canvas.fill_box(part, radius, {kGrey, 0.6});
        canvas.outline_box(part, radius, kOutlineWidth, {kDarkGrey, 0.8});
        if (input.pressed(box)) canvas.fill_box(part, radius, {kBlack, 0.5});
        if (input.hovered(box)) canvas.fill_box(part, radius, {kSilver, 0.5});
    }

    // From 0 to 1 the knob travels 500, 250 to each side of the centre. In a box 600 wide it
    // stands in the middle of the pointer's step.
    const Vec2 knob = box.centre() + Vec2{(value - 0.5) * 10 * kTenth, 0};
    canvas.fill_disc(knob, 32, {kWhite, 0.99});
    if (!input.pressed(box)) return;
    canvas.text(std::to_string(std::lround(value * 10)), knob - Vec2{0, 50}, {.scale = 0.33, .alpha = 0.8});
    canvas.ring(knob, 24, kOutlineWidth, 360, {kBlack, 0.8});
}

}  // namespace pockmire
