/*
 * Paints buttons and arrows from their declared boxes and the state of the pointer. A button is
 * built in layers: its box, then the label or icon, then the highlight, which shows only while the
 * input reports the box as pressed or hovered. Nothing here changes state or answers a release.
 */
#include "ui/button.hpp"

namespace pockmire {

void draw_button_box(Canvas& canvas, const Box& box, const ButtonLook& look) {
    // The look's overall alpha multiplies that of each part: kDimmed turns the default fill of 0.6
    // into 0.3.
    canvas.fill_box(box, look.radius, {kGrey, look.fill_alpha * look.alpha});
    canvas.outline_box(box, look.radius, kOutlineWidth, {kDarkGrey, look.outline_alpha * look.alpha});
}

void draw_highlight(Canvas& canvas, const Box& box, const PressReleaseInput& input, const ButtonLook& look) {
    if (input.pressed(box)) canvas.fill_box(box, look.radius, {kBlack, look.pressed_alpha * look.alpha});
    // Tested apart from the press, so both tints can lie on the box at once, silver on top.
    if (input.hovered(box)) canvas.fill_box(box, look.radius, {kSilver, 0.5 * look.alpha});
}

void draw_button(const Painter& painter, const Button& button, const PressReleaseInput& input,
                 const ButtonLook& look) {
    constexpr double kMargins = 24;
    draw_button_box(painter.canvas, button.box, look);
    painter.text(button.label, button.box.centre() - Vec2{0, button.label_raise},
                 {.scale = button.scale.in(painter.lang),
                  .alpha = look.label_alpha * look.alpha,
                  .max_width = button.box.width() - kMargins});
    draw_highlight(painter.canvas, button.box, input, look);
}

void draw_button(Canvas& canvas, const IconButton& button, const PressReleaseInput& input,
                 const ButtonLook& look) {
    draw_button_box(canvas, button.box, look);
    // The enum's value is the frame number, so Icon has to keep the order of the sprite's frames.
    canvas.sprite(Sprite::icons, button.box.centre() - Vec2{0, button.icon_raise},
                  {.frame = static_cast<int>(button.icon),
                   .scale = button.scale,
                   .alpha = look.label_alpha * look.alpha});
    draw_highlight(canvas, button.box, input, look);
}

void draw_arrow(Canvas& canvas, const Arrow& arrow, const PressReleaseInput& input, const ArrowLook& look) {
    const Box& box = arrow.box;
    const double tip = arrow.points == Arrow::Left ? box.left : box.right;
    const double base = arrow.points == Arrow::Left ? box.right : box.left;
    const std::array<Vec2, 3> corners{{{tip, box.centre().y}, {base, box.top}, {base, box.bottom}}};
    canvas.fill_triangle(corners, {kWhite, look.alpha});
    // The whole box is tested, so a pointer in a corner outside the triangle tints the arrow too.
    if (input.pressed(box)) canvas.fill_triangle(corners, look.pressed);
    if (input.hovered(box)) canvas.fill_triangle(corners, look.hovered);
}

}  // namespace pockmire
