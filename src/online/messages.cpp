#include "online/messages.hpp"

#include "platform/utf8.hpp"

namespace pockmire {

void draw_message(const Painter& painter, const MessageLayout& layout, const Text& message,
                  Colour first_line) {
    const auto lines = split_lines(message.in(painter.lang));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const double y = lines.size() == 2 ? layout.two_lines.at(line) : layout.three_lines.at(line);
        painter.canvas.text(lines[line], {960, y},
                            {.scale = layout.scale,
                             .colour = line == 0 ? first_line : kSilver,
                             .alpha = layout.alpha,
                             .max_width = kWideDialog.text_width()});
    }
}

void draw_window_title(const Painter& painter, const Text& title, double alpha) {
    painter.text(title, {960, 295}, {.scale = 0.76, .alpha = alpha, .max_width = kWideDialog.text_width()});
}

}  // namespace pockmire
