/*
 * Lets the player mark content filters and accept them. One table of rows drives both halves: the
 * step function toggles the setting of a released box, and the draw function shows the same boxes
 * at the same places. Both need the same PressReleaseInput, through which the drawing learns what
 * is pressed or hovered.
 */
#include "windows/censures_window.hpp"

#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Mark to Censor Content", "Marca para Censurar Contenido",
                      "コンテンツを検閲するようにマークする"};
constexpr Box kLatinBody{330, 140, 1590, 940};
// The third box, for Japanese, is 1340 wide instead of 1260; the title's width limit follows it.
constexpr ByLang<Box> kBody{kLatinBody, kLatinBody, {290, 140, 1630, 940}};
constexpr Button kAcceptButton{{760, 800, 1160, 920}, kAccept, 0.76};

struct FilterBox {
    // Names the setting without an object, so one table serves to change the global settings and
    // to draw those passed in.
    Filter Settings::*censored;
    double y;
    Text label;

    [[nodiscard]] constexpr Box box() const { return Box::around({830, y}, 40, 40); }
};

// Rows stand 95 apart. A sixth at 815 would run into the accept button, which begins at 800.
constexpr FilterBox kFilters[] = {
    {&Settings::gorecensu, 340, {"Gore", "Sangre", "血"}},
    {&Settings::vorecensu, 435, {"Vore", "Vore", "丸呑み"}},
    {&Settings::underwearcensu, 530, {"Underwear", "Ropa Interior", "下着"}},
    {&Settings::nudecensu, 625, {"Nudity", "Desnudez", "ヌード"}},
    {&Settings::dirtycensu, 720, {"Disgusting", "Desagradable", "おぞましい"}},
};

// The layers add up: a pressed or hovered box shows a half-strength mark even when unmarked, and
// in the frame a press begins both tints can appear.
void draw_check_box(Canvas& canvas, const Box& box, bool marked, const PressReleaseInput& input) {
    const auto mark = [&](Colour tint, double alpha) {
        canvas.sprite(Sprite::check_mark, box.centre(), {.scale = 2, .tint = tint, .alpha = alpha});
    };
    canvas.outline_box(box, kCornerRadius, 3, {kWhite, 0.8});
    if (marked) mark(kWhite, 1);
    if (input.pressed(box)) mark(kBlack, 0.5);
    if (input.hovered(box)) mark(kWhite, 0.5);
}

}  // namespace

bool step_censures_window(Context& context, PressReleaseInput& input) {
    bool accepted = false;
    input.poll(
        context,
        [&](PointerPass& pointer) {
            for (const FilterBox& filter : kFilters) {
                // Changes the live settings straight away; only accepting saves them.
                if (pointer.released(filter.box())) (context.global.settings.*filter.censored).toggle();
            }
            accepted = pointer.released(kAcceptButton.box);
        },
        SelectSound::Always);
    if (accepted) {
        // Repeats the settings of kFilters by hand. A filter added to the table alone would toggle
        // but be missing from this save.
        context.save_settings({&Settings::gorecensu, &Settings::vorecensu, &Settings::underwearcensu,
                               &Settings::nudecensu, &Settings::dirtycensu});
    }
    return accepted;
}

void draw_censures_window(const Painter& painter, const PressReleaseInput& input, const Settings& settings) {
    const Box& body = kBody.in(painter.lang);
    draw_panel(painter.canvas, body, kDarkGrey);
    painter.text(kTitle, {960, 210}, {.scale = 0.76, .alpha = 0.8, .max_width = body.width() - 60});
    for (const FilterBox& filter : kFilters) {
        painter.text(filter.label, {965, filter.y}, {.scale = 0.66, .alpha = 0.8, .align = Align::Left});
        draw_check_box(painter.canvas, filter.box(), settings.*filter.censored, input);
    }
    draw_button(painter, kAcceptButton, input, kStandardDialog.look);
}

}  // namespace pockmire
