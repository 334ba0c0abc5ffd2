#pragma once

#include "ui/painter.hpp"
#include "ui/press_release_input.hpp"

namespace pockmire {

/// Declared once: the hit test, the drawing and the pressed look all come from this.
struct Button {
    Box box;
    Text label;
    ByLang<double> scale = 0.45;
    double label_raise = 0;  // the label stands this much above the box's centre
};

enum class Icon { Store, Close, Settings, Information };

struct IconButton {
    Box box;
    Icon icon;
    double scale;
    double icon_raise = 0;  // the icon stands this much above the box's centre
};

struct ButtonLook {
    double alpha = 1;  // of the whole button; kDimmed for one that isn't live
    double fill_alpha = 0.6;
    double outline_alpha = 0.8;
    double label_alpha = 0.8;
    double pressed_alpha = 0.5;
    double radius = kCornerRadius;
};
inline constexpr ButtonLook kDimmed{.alpha = 0.5};

/// Box, label and highlight. A screen under a window passes an idle input, and so shows no highlight.
void draw_button(const Painter& painter, const Button& button, const PressReleaseInput& input,
                 const ButtonLook& look = {});
void draw_button(Canvas& canvas, const IconButton& button, const PressReleaseInput& input,
                 const ButtonLook& look = {});

/// The two halves of a button, for one with content of its own in between.
void draw_button_box(Canvas& canvas, const Box& box, const ButtonLook& look = {});
void draw_highlight(Canvas& canvas, const Box& box, const PressReleaseInput& input,
                    const ButtonLook& look = {});

/// A white triangle that fills its box.
struct Arrow {
    enum Direction { Left, Right };
    Box box;
    Direction points;
};

struct ArrowLook {
    double alpha = 0.8;
    Paint pressed{kBlack, 0.5};
    Paint hovered{kSilver, 0.5};
};

void draw_arrow(Canvas& canvas, const Arrow& arrow, const PressReleaseInput& input,
                const ArrowLook& look = {});

}  // namespace pockmire
