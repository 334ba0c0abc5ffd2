#pragma once

#include "gamedata/text.hpp"
#include "platform/canvas.hpp"

namespace pockmire {

/// The canvas, and the language to write on it in.
struct Painter {
    Canvas& canvas;
    Lang lang;

    void text(const Text& text, Vec2 at, const TextStyle& style) const {
        canvas.text(text.in(lang), at, style);
    }
    /// The text's first line at `first`, and each further one `pitch` lower.
    void lines(const Text& text, Vec2 first, double pitch, const TextStyle& style) const;
};

/// The text in the style's colour, over eight copies that stand thickness + 1 units away.
void draw_text_outline(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style,
                       Colour outline = kBlack, double thickness = 1);

/// The share value / maximum of a ring, in whole sectors of 6 degrees.
void draw_circular_bar(Canvas& canvas, Vec2 centre, double value, double maximum, const Paint& paint,
                       double radius, double width);

inline constexpr double kCornerRadius = 16;
inline constexpr double kOutlineWidth = 2;

/// A rounded box filled at 0.6 and outlined at 0.8 in one colour, each times `alpha`.
void draw_panel(Canvas& canvas, const Box& box, Colour colour, double alpha = 1);

/// Dims the screen under a window: black at 0.7, then white at 0.2.
void draw_dimming(Canvas& canvas);

}  // namespace pockmire
