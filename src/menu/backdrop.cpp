/*
 * Paints two full-screen backgrounds in layers, each call over the ones before it, so the texts
 * have to come after the dimming.
 */
#include "menu/backdrop.hpp"

#include <fmt/format.h>

#include "gamedata/settings.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Pockmire", "Pockmire", "ポックマイア"};
constexpr ByLang<Scale> kTitleScale{1.5, 1.5, {1.3, 1.5}};
constexpr Text kOrigin{"Original Game by ZEFA", "Juego Original por ZEFA", "ZEFAによるオリジナルゲーム"};
constexpr Text kMaker{"Developer: Halcyra", "Desarrollador: Halcyra", "デベロッパー: Halcyra"};

}  // namespace

void draw_backdrop(const Painter& painter, Holiday holiday) {
    Canvas& canvas = painter.canvas;
    // The enumerator's value is the frame number, so Holiday and the sprite's frames must keep the
    // same order.
    canvas.sprite(Sprite::menu_backdrop, {0, 0}, {.frame = static_cast<int>(holiday)});
    canvas.cover(kBlack, 0.7);
    painter.text(kTitle, {960, 100}, {.scale = kTitleScale.in(painter.lang)});
    painter.text(kOrigin, {960, 250}, {.scale = 0.7, .max_width = 1040});
    painter.text(kMaker, {960, 320}, {.scale = 0.5});
    // Two decimals: a version of 0.1 shows as v0.10.
    canvas.text(fmt::format("v{:.2f}", ver), {1900, 900}, {.scale = 0.7, .align = Align::Right});
}

void draw_dark_screen(Canvas& canvas) {
    canvas.cover(kBlack, 1);
    canvas.cover(kWhite, 0.1);
}

}  // namespace pockmire
