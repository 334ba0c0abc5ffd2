#pragma once

#include "ui/button.hpp"
#include "ui/labels.hpp"

namespace pockmire {

// A page is a panel over nearly the whole screen with Back in its corner: the information, the settings
// and the play set-up.
inline constexpr Box kPage{110, 25, 1810, 1055};
inline constexpr Button kPageBack{{120, 35, 520, 155}, kBack, 0.84};

/// True when Back is released, which plays its sound.
inline bool went_back(const Context& context, PointerPass& pointer) {
    if (!pointer.released(kPageBack.box)) return false;
    context.play(Sound::menu_back);
    return true;
}

/// The title, level with Back.
inline void draw_page_title(const Painter& painter, const Text& title, double x) {
    painter.text(title, {x, 93.125}, {.scale = 1.05, .alpha = 0.8, .max_width = 1200});
}

/// The dimming, the panel with its edge, the title centred on `title_x`, and Back.
inline void draw_page(const Painter& painter, const Text& title, double title_x,
                      const PressReleaseInput& input) {
    draw_dimming(painter.canvas);
    draw_panel(painter.canvas, kPage, kBlack);
    draw_page_title(painter, title, title_x);
    draw_button(painter, kPageBack, input);
}

/// A darker part of a page.
inline void draw_inset(Canvas& canvas, const Box& box) {
    canvas.fill_box(box, kCornerRadius, {kBlack, 0.6});
}

}  // namespace pockmire
