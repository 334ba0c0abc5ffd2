#pragma once

#include <optional>

#include "ui/context.hpp"

namespace pockmire {

/// Something on the screen that takes the pointer. It is known by its box, so it needs no number.
struct HitArea {
    Box box;                   // as drawn
    Box hit = box.grown(1);    // where the pointer must be, strictly inside
    bool hovers = true;        // lights up and ticks under the pointer
    bool keeps_press = false;  // a slider: stays pressed wherever the pointer goes
    bool silent = false;       // its release plays no select sound
};

/// When a release plays the select sound. A control that is `silent` never plays it.
enum class SelectSound {
    /// Every release of a pressed control, even of one that is no longer live, unless a buy, cancel or
    /// back sound plays: the screens and their windows.
    UnlessLouder,
    /// The release of a live control, unless the back sound plays: the pages with a Back button.
    UnlessBack,
    /// The release of a live control, whatever plays: the other dialogs.
    Always,
};

/// The one way in which the pointer works: hover, press, slide off to cancel, act on release.
/// Each frame a screen names its live controls, in order, and acts on the one that was released:
///
///     input.poll(context, [&](PointerPass& pointer) {
///         if (pointer.released(kBack.box)) { context.play(Sound::menu_back); close(); }
///         if (can_play && pointer.released(kPlay.box)) launch();
///     });
///
/// The hover tick plays by itself, and so does the select sound, as `SelectSound` says. The frame in
/// which a press begins still takes the hover, so a control that the pointer only just reached ticks and
/// lights up for that frame.
class PressReleaseInput {
public:
    class Pass {
    public:
        /// True in the frame in which a press on this control ends. At most one control is released a frame.
        bool released(const HitArea& area) { return test(area) == Result::Released; }
        bool released(const Box& box) { return released(HitArea{box}); }

        enum class Result { None, Held, Released };
        /// For controls that also act while they are held.
        Result test(const HitArea& area);

        [[nodiscard]] Vec2 at() const { return pointer_.at; }

    private:
        friend class PressReleaseInput;
        Pass(const PressReleaseInput& input, const Context& context);

        const PressReleaseInput& input_;
        const Touch& pointer_;
        bool may_hover_;
        std::optional<HitArea> found_;  // hovered, held or released, as the pointer stands
    };

    template <typename Controls>
    void poll(const Context& context, Controls&& name_controls,
              SelectSound rule = SelectSound::UnlessLouder) {
        Pass pass(*this, context);
        name_controls(pass);
        finish(context, pass, rule);
    }

    /// A frame in which nothing here is live, as under a window: a press that begins or goes on meanwhile
    /// selects nothing here until it is let go.
    void cover(const Context& context) {
        poll(context, [](Pass& /*pointer*/) {});
    }

    /// The press that is under way, if any, selects nothing.
    void cancel_press();

    [[nodiscard]] bool pressed(const Box& box) const;
    [[nodiscard]] bool hovered(const Box& box) const;

private:
    void finish(const Context& context, const Pass& pass, SelectSound rule);

    bool pressing_ = false;     // with no `sel`: the press began beside every control, or slid off
    std::optional<Box> sel;     // the pressed control
    bool sel_silent_ = false;   // and whether its release is silent
    std::optional<Box> cansel;  // the hovered control
};

using PointerPass = PressReleaseInput::Pass;

}  // namespace pockmire
