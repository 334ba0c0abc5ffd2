#include "ui/press_release_input.hpp"

namespace pockmire {
namespace {

bool is(const std::optional<Box>& known, const Box& box) {
    constexpr double kTolerance = 0.01;
    return known && (known->centre() - box.centre()).length() < kTolerance &&
           std::abs(known->width() - box.width()) + std::abs(known->height() - box.height()) < kTolerance;
}

void play_select(const Context& context) {
    for (const Sound louder : {Sound::menu_buy, Sound::menu_cancel, Sound::menu_back}) {
        if (context.platform.audio.is_playing(louder)) return;
    }
    context.play(Sound::menu_sel);
}

}  // namespace

PressReleaseInput::Pass::Pass(const PressReleaseInput& input, const Context& context)
    : input_(input), pointer_(context.platform.input.pointer()), may_hover_(!context.global.mobile()) {}

PressReleaseInput::Pass::Result PressReleaseInput::Pass::test(const HitArea& area) {
    if (found_) return Result::None;
    const bool inside = area.hit.contains(pointer_.at);
    if (!input_.pressing_) {
        if (inside && (pointer_.held || (may_hover_ && area.hovers))) found_ = area;
    } else if (input_.pressed(area.box) && (inside || area.keeps_press || !pointer_.held)) {
        found_ = area;
    }
    if (!found_) return Result::None;
    if (pointer_.held) return Result::Held;
    return input_.pressing_ ? Result::Released : Result::None;
}

void PressReleaseInput::finish(const Context& context, const Pass& pass) {
    const std::optional<Box> found = pass.found_ ? std::optional(pass.found_->box) : std::nullopt;
    const bool held = pass.pointer_.held;
    const bool hovering = !held && !pressing_;
    if (found && hovering && !hovered(*found)) context.play(Sound::menu_cansel);
    if (found && !held && pressing_ && !pass.found_->silent) play_select(context);
    cansel = hovering ? found : std::nullopt;
    sel = held ? found : std::nullopt;
    pressing_ = held;
}

void PressReleaseInput::cancel_press() {
    pressing_ = true;
    sel.reset();
    cansel.reset();
}

bool PressReleaseInput::pressed(const Box& box) const {
    return is(sel, box);
}

bool PressReleaseInput::hovered(const Box& box) const {
    return is(cansel, box);
}

}  // namespace pockmire
