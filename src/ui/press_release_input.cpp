/*
 * Works out hover, press and release from the pointer and what the last frame left behind. A Pass
 * tests the controls in the order they are named and keeps the first match; finish then plays the
 * sounds and stores the state for the next frame. Until finish runs, pressing_ and sel still
 * describe the frame before.
 */
#include "ui/press_release_input.hpp"

namespace pockmire {
namespace {

// A control has no identity but its box, so one that moves by 0.01 or more during a press is no
// longer the pressed one.
bool is(const std::optional<Box>& known, const Box& box) {
    constexpr double kTolerance = 0.01;
    return known && (known->centre() - box.centre()).length() < kTolerance &&
           std::abs(known->width() - box.width()) + std::abs(known->height() - box.height()) < kTolerance;
}

void play_select(const Context& context, SelectSound rule) {
    const Audio& audio = context.platform.audio;
    switch (rule) {
        case SelectSound::UnlessLouder:
            if (audio.is_playing(Sound::menu_buy) || audio.is_playing(Sound::menu_cancel)) return;
            [[fallthrough]];
        case SelectSound::UnlessBack:
            if (audio.is_playing(Sound::menu_back)) return;
            break;
        case SelectSound::Always: break;
    }
    context.play(Sound::menu_sel);
}

}  // namespace

PressReleaseInput::Pass::Pass(const PressReleaseInput& input, const Context& context)
    : input_(input), pointer_(context.platform.input.pointer()), may_hover_(!context.global.mobile()) {}

PressReleaseInput::Pass::Result PressReleaseInput::Pass::test(const HitArea& area) {
    // The first match takes the frame, so of two overlapping controls the one named earlier wins.
    if (found_) return Result::None;
    const bool inside = area.hit.contains(pointer_.at);
    if (!input_.pressing_) {
        if (inside && (pointer_.held || (may_hover_ && area.hovers))) found_ = area;
    } else if (input_.pressed(area.box) && (inside || area.keeps_press || !pointer_.held)) {
        // A lift counts even beside the control: a held frame spent outside would already have
        // cleared sel, unless the control keeps its press.
        found_ = area;
    }
    if (!found_) return Result::None;
    if (pointer_.held) return Result::Held;
    return input_.pressing_ ? Result::Released : Result::None;
}

void PressReleaseInput::finish(const Context& context, const Pass& pass, SelectSound rule) {
    const std::optional<HitArea>& found = pass.found_;
    const bool held = pass.pointer_.held;
    // Nothing was pressed as the frame began, so the hover is worked out, also when a press begins now.
    const bool hovers = !pressing_ && found && found->hovers && pass.may_hover_;
    // Must come before cansel is overwritten, as the tick is due only when the hover reaches a new
    // box.
    if (hovers && !hovered(found->box)) context.play(Sound::menu_cansel);
    if (pressing_ && !held && sel && !sel_silent_ && (found || rule == SelectSound::UnlessLouder))
        play_select(context, rule);
    cansel = hovers ? std::optional(found->box) : std::nullopt;
    // Sliding off clears sel while pressing_ stays true, so coming back does not take the press up
    // again.
    sel = held && found ? std::optional(found->box) : std::nullopt;
    sel_silent_ = sel && found->silent;
    pressing_ = held;
}

void PressReleaseInput::cancel_press() {
    // Set even when nothing is held; the next poll with the pointer up clears it, and that one
    // frame shows no hover.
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
