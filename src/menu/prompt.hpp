#pragma once

#include "ui/dialog.hpp"

namespace pockmire {

/// The panel of a window that opens by itself, with up to four lines that start at `left`.
inline void draw_prompt(const Painter& painter, const Box& panel, const Text& body, double left) {
    constexpr double kRightMargin = 30;
    painter.canvas.fill_box(panel, kCornerRadius, {kDarkGrey, 0.9});
    painter.lines(body, {left, 410}, 50,
                  {.scale = 0.35, .align = Align::Left, .max_width = panel.right - kRightMargin - left});
}

}  // namespace pockmire
