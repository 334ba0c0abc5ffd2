/*
 * Handles dialogs of one or two choices and the quantity stepper. Testing and drawing take the
 * same layout and choices, and first_box places the first button for both, so they agree on where
 * it is. One form of ask works inside a pointer pass that the caller already has; the other polls
 * the input itself and passes on to the first.
 */
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

const Box& first_box(const DialogLayout& layout, const Choices& choices) {
    return choices.second ? layout.first : layout.single;
}

}  // namespace

Answer ask(const Context& context, PointerPass& pointer, const DialogLayout& layout, const Choices& choices) {
    if (choices.first && pointer.released(first_box(layout, choices))) return Answer::First;
    // A second choice that goes back is tested as silent, so that menu_back is its sound.
    if (!choices.second ||
        !pointer.released(HitArea{.box = layout.second, .silent = choices.second_goes_back}))
        return Answer::None;
    if (choices.second_goes_back) context.play(Sound::menu_back);
    return Answer::Second;
}

Answer ask(const Context& context, PressReleaseInput& input, const DialogLayout& layout,
           const Choices& choices, SelectSound rule) {
    Answer answer = Answer::None;
    input.poll(
        context, [&](PointerPass& pointer) { answer = ask(context, pointer, layout, choices); }, rule);
    return answer;
}

void draw_choices(const Painter& painter, const DialogLayout& layout, const Choices& choices,
                  const PressReleaseInput& input) {
    if (choices.first)
        draw_button(painter, {first_box(layout, choices), *choices.first, layout.label_scale}, input,
                    layout.look);
    if (choices.second)
        draw_button(painter, {layout.second, *choices.second, layout.label_scale}, input, layout.look);
}

void draw_dialog(const Painter& painter, const DialogLayout& layout, const Choices& choices,
                 const PressReleaseInput& input) {
    draw_panel(painter.canvas, layout.panel, layout.colour);
    draw_choices(painter, layout, choices, input);
}

Amount step_quantity(PointerPass& pointer, Amount quantity, Amount most) {
    // Below 2 there is nothing to choose, and the arrows aren't tested. Otherwise the quantity
    // wraps: with most at 5, fewer leads from 1 to 5 and more from 5 to 1.
    if (most < 2) return quantity;
    if (pointer.released(kFewerArrow.box)) return quantity > 1 ? quantity - 1 : most;
    if (pointer.released(kMoreArrow.box)) return quantity < most ? quantity + 1 : 1;
    return quantity;
}

void draw_stepper(Canvas& canvas, Amount most, const PressReleaseInput& input, ArrowLook look) {
    // look is a copy, so fading the arrows here leaves the caller's own look as it was.
    if (most < 2) look.alpha = 0.2;
    draw_arrow(canvas, kFewerArrow, input, look);
    draw_arrow(canvas, kMoreArrow, input, look);
}

}  // namespace pockmire
