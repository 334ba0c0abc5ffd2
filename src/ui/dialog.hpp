#pragma once

#include "ui/button.hpp"
#include "ui/labels.hpp"

namespace pockmire {

/// Where a dialog's panel and buttons stand.
struct DialogLayout {
    Box panel;
    Colour colour;
    Box first;   // the left one of two buttons
    Box second;  // the right one
    Box single;  // a button that stands alone
    double label_scale;
    ButtonLook look;

    /// The widest that a line of text may be.
    [[nodiscard]] constexpr double text_width() const { return panel.width() - 40; }
};

/// Questions and notices over a run or a screen.
inline constexpr DialogLayout kSmallDialog{{560, 340, 1360, 740},
                                           kBlack,
                                           {655, 650, 955, 730},
                                           {965, 650, 1265, 730},
                                           {810, 650, 1110, 730},
                                           0.45,
                                           {}};
/// The same with room for longer lines: lessons, the record share.
inline constexpr DialogLayout kWideDialog{
    {320, 340, 1600, 740}, kBlack, kSmallDialog.first, kSmallDialog.second, kSmallDialog.single, 0.45, {}};
/// The start-up and save-data windows.
inline constexpr DialogLayout kStandardDialog{
    {310, 230, 1610, 850}, kDarkGrey, {550, 710, 950, 830},  {970, 710, 1370, 830},
    {760, 710, 1160, 830}, 0.66,      {.pressed_alpha = 0.7}};

/// The way out of a screen that fills the display.
inline constexpr Button kCornerBack{{35, 35, 435, 155}, kBack, 0.84};

/// The labels of a dialog's buttons: none, one or two.
struct Choices {
    std::optional<Text> first;
    std::optional<Text> second;
    bool second_goes_back = true;  // and so plays the back sound
};

enum class Answer { None, First, Second };

/// One frame of input on the dialog's buttons, with their sounds.
Answer ask(const Context& context, PressReleaseInput& input, const DialogLayout& layout,
           const Choices& choices, SelectSound rule = SelectSound::UnlessLouder);
/// The same inside a pass that has further controls.
Answer ask(const Context& context, PointerPass& pointer, const DialogLayout& layout, const Choices& choices);

/// The panel and the buttons; the caller draws its message over them.
void draw_dialog(const Painter& painter, const DialogLayout& layout, const Choices& choices,
                 const PressReleaseInput& input);
void draw_choices(const Painter& painter, const DialogLayout& layout, const Choices& choices,
                  const PressReleaseInput& input);

/// The quantity stepper of a small dialog.
inline constexpr Arrow kFewerArrow{{600, 537.5, 680, 617.5}, Arrow::Left};
inline constexpr Arrow kMoreArrow{{1230, 537.5, 1310, 617.5}, Arrow::Right};

/// One frame of input on the stepper: the quantity wraps between 1 and `most`. Dead while `most` is below 2.
Amount step_quantity(PointerPass& pointer, Amount quantity, Amount most);
void draw_stepper(Canvas& canvas, Amount most, const PressReleaseInput& input, ArrowLook look = {});

}  // namespace pockmire
