/*
 * Draws a fixed card of shapes, sprites and texts, in rows from top to bottom. draw_primitives
 * paints the background first and then calls one helper for each group; all of them share one
 * canvas, so its settings carry over from one to the next.
 */
#include "primitives.hpp"

#include "ui/dialog.hpp"

namespace pockmire {
namespace {

void draw_shapes(Canvas& canvas) {
    canvas.fill_box({40, 40, 240, 200}, 0, {kTeal, 1, kCyan});
    canvas.fill_box({260, 40, 460, 200}, 40, {kOrange, 0.8});
    canvas.outline_box({480, 40, 680, 200}, 16, 4, {kWhite});
    canvas.fill_triangle({{{700, 120}, {860, 40}, {860, 200}}}, {kYellow});
    canvas.fill_disc({980, 120}, 80, {kRed, 1, kDarkRed});
    draw_circular_bar(canvas, {1170, 120}, 0.7, 1, {kSilver}, 80, 20);
    // The disc reaches from y 40 to 200 and the clip from 70 to 170, so only its top and bottom
    // are cut off.
    canvas.set_clip(Box{1290, 70, 1450, 170});
    canvas.fill_disc({1370, 120}, 80, {kMagenta});
    // Without this the clip would hide the sprites and texts drawn later.
    canvas.set_clip(std::nullopt);
}

void draw_sprites(Canvas& canvas) {
    const SpriteStyle styles[] = {{.scale = 0.3},   {.frame = 3},   {.scale = {-1, 1}}, {.angle = 30},
                                  {.tint = kGreen}, {.alpha = 0.4}, {.scale = 1.5}};
    Vec2 at{100, 330};
    for (const SpriteStyle& style : styles) {
        canvas.sprite(Sprite::skin_guard_a_run, at, style);
        at.x += 160;
    }
}

void draw_texts(const Painter& painter) {
    constexpr Text kSample{"Pockmire 0123 jog", "¿Señuelo? Tótem ¡Sí!", "ポックマイア 検閲済み"};
    Vec2 at{40, 470};
    for (const double scale : {0.18, 0.25, 0.45, 0.8, 1.57}) {
        painter.text(kSample, at, {.scale = scale, .align = Align::Left});
        // The step grows with the letters: 43.4 after scale 0.18, but 124 after 0.8.
        at.y += 20 + 130 * scale;
    }
    painter.canvas.text("two#lines 二行", {1500, 480}, {.scale = 0.5});
    draw_text_outline(painter.canvas, kLimitedTime.in(painter.lang), {1500, 620},
                      {.scale = 0.5, .colour = kBlack}, kYellow);
    draw_button(painter, {{40, 920, 340, 1040}, kSample, 0.66}, {});
    draw_button(painter, {{360, 920, 760, 1040}, kBack, 0.84}, {}, kDimmed);
}

}  // namespace

void draw_primitives(const Painter& painter) {
    painter.canvas.cover(kNavy, 1);
    // Must come before the shapes, so that it darkens only the background.
    draw_dimming(painter.canvas);
    draw_shapes(painter.canvas);
    draw_sprites(painter.canvas);
    draw_texts(painter);
}

}  // namespace pockmire
