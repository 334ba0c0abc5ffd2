/*
 * Builds the shared looks of the screens from plain canvas calls. Nothing is kept between calls,
 * so what is drawn later simply lies over what came before.
 */
#include "ui/painter.hpp"

#include "platform/utf8.hpp"

namespace pockmire {

void Painter::lines(const Text& text, Vec2 first, double pitch, const TextStyle& style) const {
    for (const std::string_view line : split_lines(text.in(lang))) {
        canvas.text(line, first, style);
        first.y += pitch;
    }
}

void draw_text_outline(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style, Colour outline,
                       double thickness) {
    constexpr Vec2 kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    TextStyle behind = style;
    behind.colour = outline;
    // At the default thickness of 1 the copies stand 2 units off along each axis. They go first,
    // so that the real text covers their middle.
    for (const Vec2 neighbour : kNeighbours) canvas.text(text, at + neighbour * (thickness + 1), behind);
    canvas.text(text, at, style);
}

void draw_circular_bar(Canvas& canvas, Vec2 centre, double value, double maximum, const Paint& paint,
                       double radius, double width) {
    // A quotient that should be whole can land just below it, and floor would then drop a full
    // sector.
    constexpr double kRoundingSlack = 1e-9;
    const double sectors = value / maximum * 60;
    // One sector or less draws nothing. Half of the maximum gives 30 sectors, thus 180 degrees; a
    // value above the maximum is not capped here.
    if (sectors <= 1 + kRoundingSlack) return;
    canvas.ring(centre, radius, width, std::floor(sectors + kRoundingSlack) * 6, paint);
}

void draw_panel(Canvas& canvas, const Box& box, Colour colour, double alpha) {
    canvas.fill_box(box, kCornerRadius, {colour, 0.6 * alpha});
    canvas.outline_box(box, kCornerRadius, kOutlineWidth, {colour, 0.8 * alpha});
}

void draw_dimming(Canvas& canvas) {
    canvas.cover(kBlack, 0.7);
    canvas.cover(kWhite, 0.2);
}

}  // namespace pockmire
