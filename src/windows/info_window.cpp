/*
 * Shows a help page and waits for Back. `step_info_window` watches that one button, while
 * `draw_info_window` paints from the back forwards: dimming, page, content area, then three
 * sections, each a darker box with a header above it and its contents drawn after. The power-ups
 * come from a table here, the chest values from `chest_kinds()`, and the control hints from the
 * platform and the pad in use. No state is kept here between frames; the presses live in the
 * caller's `PressReleaseInput`.
 */
#include "windows/info_window.hpp"

#include <fmt/format.h>

#include "windows/control_hints.hpp"
#include "windows/page.hpp"

namespace pockmire {
namespace {

/// Its label stands level with the title.
constexpr Button kBackButton{kPageBack.box, kPageBack.label, kPageBack.scale, 1.875};
// Holds the three boxes below with a margin of 20 at the left, right and bottom. The 75 left free
// above each box is for its header, so moving one box means checking the gaps around it.
constexpr Box kContent{120, 165, 1800, 1045};
constexpr Box kHowToPlayBox{140, 240, 1460, 735};
constexpr Box kPowerUpsBox{140, 810, 1460, 1025};
constexpr Box kChestsBox{1480, 240, 1780, 1025};

constexpr Text kTitle{"Game Information", "Información del Juego", "ゲーム情報"};
constexpr Text kHowToPlay{"How to Play", "Como Jugar", "プレイ方法"};
constexpr Text kPowerUpsHeader{"Power-Ups", "Potenciadores", "ブースター"};
constexpr Text kChests{"Chests", "Cofres", "宝箱"};

constexpr Text kAboutDecoys{
    "A decoy is thrown in the direction you are facing.#"
    "It draws the goddess's attention and collects supplies for you.",
    "El señuelo se lanza en la dirección en la que miras.#"
    "Atrae la atención de la diosa y recoge suministros por ti.",
    "おとりは向いている方向に投げられます。#女神の注意を引きつけ、代わりに物資を集めてくれます。"};
constexpr Text kTotem{"Totem: Optional When Dead (Purchasable)", "Tótem: Opcional Al Morir (Comprable)",
                      "トーテム: 死亡時に使用可能 (購入可能)"};
constexpr Text kAboutTotems{"When you die, you can choose to revive#without losing any of your progress.",
                            "Al morir puedes elegir revivir#sin perder nada de tu progreso.",
                            "倒れたときに、進行状況を失うことなく#復活することができます。"};

// `at` places the name; the icon and the effect are set off from it, so an entry moves as a whole.
// `frame` picks the picture within the `powerups` sprite.
struct PowerUpEntry {
    Vec2 at;
    int frame;
    Text name;
    Text effect;
};

// The frames run 0 to 3 and then 7, so an entry's position in the table can't stand in for its
// frame.
constexpr PowerUpEntry kPowerUps[] = {
    {{160, 835},
     0,
     {"Double Points", "Puntos Dobles", "ダブルポイント"},
     {"Everything you gain counts twice#while the effect lasts.",
      "Todo lo que ganas cuenta doble#mientras dura el efecto.",
      "効果が続く間、手に入れた#ものがすべて2倍になります。"}},
    {{160, 940},
     1,
     {"Invulnerability", "Invulnerabilidad", "無敵性"},
     {"The goddess's attacks are repelled#while the effect lasts.",
      "Repele los ataques de la diosa#mientras dura el efecto.",
      "効果が続く間、女神の#攻撃をはね返します。"}},
    {{640, 835},
     2,
     {"Fairy", "Hada", "フェアリー"},
     {"A fairy picks everything up for#you while the effect lasts.",
      "Un hada lo recoge todo por ti#mientras dura el efecto.",
      "効果が続く間、妖精が#すべて拾ってくれます。"}},
    {{640, 940},
     3,
     {"Stamina", "Resistencia", "スタミナ"},
     {"Your stamina is refilled#to the maximum.", "Recarga la resistencia al máximo.",
      "スタミナが最大まで回復します。"}},
    {{1060, 835},
     7,
     {"Time Skip", "Salto Temporal", "時間スキップ"},
     {"Time skips advance#the goddess's growth.",
      "Los saltos temporales adelantan#el crecimiento de la diosa.",
      "時間スキップは女神の#成長を進めます。"}},
};

// The header sits 37.5 above the box, the middle of the 75 gap: for a box whose top is 240 that is
// 202.5, halfway between 165 and 240.
void draw_section(const Painter& painter, const Box& box, const Text& header) {
    draw_inset(painter.canvas, box);
    painter.text(header, {box.centre().x, box.top - 37.5},
                 {.scale = 0.58, .alpha = 0.8, .max_width = box.width()});
}

void draw_purchasables(const Painter& painter) {
    // 1320 less 40 gives 1280, which leaves 20 free on either side of text centred on 800, the
    // middle of the box.
    constexpr double kWidest = kHowToPlayBox.width() - 40;
    constexpr TextStyle kParagraph{.scale = 0.2, .alpha = 0.8, .max_width = kWidest};
    painter.text(kAboutDecoys, {800, 567.5}, kParagraph);
    painter.text(kTotem, {800, 635}, {.scale = 0.4, .alpha = 0.8, .max_width = kWidest});
    painter.text(kAboutTotems, {800, 692.5}, kParagraph);
}

void draw_power_ups(const Painter& painter) {
    for (const PowerUpEntry& entry : kPowerUps) {
        painter.text(entry.name, entry.at, {.scale = 0.3, .alpha = 0.8, .align = Align::Left});
        painter.canvas.sprite(Sprite::powerups, entry.at + Vec2{40, 45},
                              {.frame = entry.frame, .scale = 0.25});
        // The width limit keeps the columns apart: an effect in the first column starts at 240 and
        // ends by 550, before the next column at 640. In the last column it runs from 1140 to
        // 1450, just inside the box's edge at 1460.
        painter.text(entry.effect, entry.at + Vec2{80, 45},
                     {.scale = 0.18, .alpha = 0.8, .align = Align::Left, .max_width = 310});
    }
}

// One row for each kind, 100 apart, in the order `chest_kinds()` gives. The box ends at 1025, so
// seven rows fit, the last centred on 910; an eighth at 1010 would run over the edge.
void draw_chest_values(Canvas& canvas) {
    double y = 310;
    // Holds for the first row; the loop sets 0.55 for the rows after it.
    double sign_scale = 0.5;
    for (const ChestKind& chest : chest_kinds()) {
        canvas.sprite(chest.sprite, {1550, y}, {.scale = 0.5});
        canvas.text("=", {1615, y}, {.scale = sign_scale, .alpha = 0.8});
        canvas.text(fmt::format("+{}", chest.value), {1705, y},
                    {.scale = 0.5, .alpha = 0.8, .max_width = 130});
        y += 100;
        sign_scale = 0.55;
    }
}

}  // namespace

// `closed` carries the result out of the callback and stays false unless Back is released.
// `went_back` plays the sound for Back itself, hence `UnlessBack`, which keeps a second sound from
// joining it.
bool step_info_window(const Context& context, PressReleaseInput& input) {
    bool closed = false;
    input.poll(
        context, [&](PointerPass& pointer) { closed = went_back(context, pointer); },
        SelectSound::UnlessBack);
    return closed;
}

void draw_info_window(const Painter& painter, const PressReleaseInput& input, const GlobalState& global,
                      std::optional<int> gp_num) {
    // Panels lie over one another, each darker, and none has an edge.
    draw_dimming(painter.canvas);
    draw_inset(painter.canvas, kPage);
    // Centred on 1165 rather than on the middle of the screen: even at its full width of 1200 the
    // title starts at 565, clear of Back, which ends at 520.
    draw_page_title(painter, kTitle, 1165);
    draw_button(painter, kBackButton, input);
    draw_inset(painter.canvas, kContent);

    draw_section(painter, kHowToPlayBox, kHowToPlay);
    draw_control_hints(painter, global.mobile(), gp_num);
    draw_purchasables(painter);

    draw_section(painter, kPowerUpsBox, kPowerUpsHeader);
    draw_power_ups(painter);

    draw_section(painter, kChestsBox, kChests);
    draw_chest_values(painter.canvas);
}

}  // namespace pockmire
