/*
 * Draws the texts of message windows, line by line at the heights that a MessageLayout gives.
 * Messages and warnings share draw_lines() and differ only in the first line's colour and outline.
 */
#include "online/messages.hpp"

#include "platform/utf8.hpp"

namespace pockmire {

namespace {

void draw_lines(const Painter& painter, const MessageLayout& layout, const Text& message, Colour first_line,
                std::optional<Colour> first_outline) {
    const auto lines = split_lines(message.in(painter.lang));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // Two lines have heights of their own; any other number uses three_lines from its start,
        // so a single line stands at its first height. at() throws when a message has more lines
        // than there are heights.
        const double y = lines.size() == 2 ? layout.two_lines.at(line) : layout.three_lines.at(line);
        const TextStyle style{.scale = layout.scale,
                              .colour = line == 0 ? first_line : kSilver,
                              .alpha = layout.alpha,
                              .max_width = kWideDialog.text_width()};
        // Only the first line can be outlined; the later ones stay plain silver, in a warning too.
        if (line == 0 && first_outline) {
            draw_text_outline(painter.canvas, lines[line], {960, y}, style, *first_outline);
        } else {
            painter.canvas.text(lines[line], {960, y}, style);
        }
    }
}

}  // namespace

void draw_message(const Painter& painter, const MessageLayout& layout, const Text& message,
                  Colour first_line) {
    draw_lines(painter, layout, message, first_line, std::nullopt);
}

void draw_warning(const Painter& painter, const MessageLayout& layout, const Text& message) {
    draw_lines(painter, layout, message, kDarkRed, kWarningEdge);
}

void draw_window_title(const Painter& painter, const Text& title, double alpha) {
    painter.text(title, {960, 295}, {.scale = 0.76, .alpha = alpha, .max_width = kWideDialog.text_width()});
}

}  // namespace pockmire
