/*
 * Lets the player pick one of three languages by its circle and confirm with Accept. Stepping and
 * drawing each choose a layout by whether the device is mobile, and they must agree, or presses
 * would miss the circles on show. A pick goes into the settings at once, while saving waits for
 * Accept.
 */
#include "windows/language_window.hpp"

#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Text kTitle{"Select Language", "Seleccione Idioma", "言語を選択する"};

struct Choice {
    Lang lang;
    double y;
    Box area;  // around the circle; the name beside it takes no press
};

struct Layout {
    Box body;
    double name_x;
    double ring_radius;
    std::array<Choice, 3> choices;
    Button accept;
};

// The areas leave a gap of 5, 480 to 485 and 555 to 560, so one release can't pick two languages.
constexpr Layout kDesktop{{360, 230, 1560, 850},
                          1015,
                          24,
                          {{{Lang::English, 445, {790, 410, 860, 480}},
                            {Lang::Spanish, 520, {790, 485, 860, 555}},
                            {Lang::Japanese, 590, {790, 560, 860, 630}}}},
                          {{760, 710, 1160, 830}, kAccept, 0.66}};
/// Larger, for fingers.
constexpr Layout kMobile{{360, 180, 1560, 900},
                         1030,
                         34,
                         {{{Lang::English, 415, {740, 365, 910, 465}},
                           {Lang::Spanish, 520, {740, 464, 910, 576}},
                           {Lang::Japanese, 620, {740, 575, 910, 675}}}},
                         {{760, 760, 1160, 880}, kAccept, 0.66}};

// The order of the tests matters: the current language keeps its bright dot even under a press or
// the pointer. With no paint the ring stays empty.
std::optional<Paint> dot(const Choice& choice, Lang current, const PressReleaseInput& input) {
    if (choice.lang == current) return Paint{kWhite, 0.8};
    if (input.pressed(choice.area)) return Paint{kBlack, 0.3};
    if (input.hovered(choice.area)) return Paint{kWhite, 0.3};
    return std::nullopt;
}

}  // namespace

bool step_language_window(Context& context, PressReleaseInput& input) {
    const Layout& layout = context.global.mobile() ? kMobile : kDesktop;
    // A reference to the live setting, so a pick inside the callback takes effect without a
    // further step.
    Lang& lang = context.global.settings.lang;
    bool accepted = false;
    input.poll(
        context,
        [&](PointerPass& pointer) {
            for (const Choice& choice : layout.choices) {
                // The current language doesn't respond to hovering, since picking it again would
                // change nothing.
                if (pointer.released(HitArea{.box = choice.area, .hovers = choice.lang != lang}))
                    lang = choice.lang;
            }
            accepted = pointer.released(layout.accept.box);
        },
        SelectSound::Always);
    if (accepted) context.save_settings({&Settings::lang});
    return accepted;
}

void draw_language_window(const Painter& painter, const PressReleaseInput& input, bool mobile) {
    constexpr TextStyle kStyle{.scale = 0.66, .alpha = 0.8};
    const Layout& layout = mobile ? kMobile : kDesktop;
    Canvas& canvas = painter.canvas;
    draw_panel(canvas, layout.body, kDarkGrey);
    painter.text(kTitle, {960, layout.body.top + 70}, kStyle);
    for (const Choice& choice : layout.choices) {
        const Vec2 centre{825, choice.y};
        canvas.ring(centre, layout.ring_radius, 3, 360, {kWhite, 0.8});
        // The dot's radius is 8 less than the ring's, 16 on the desktop and 26 on mobile, which
        // leaves a dark band between them.
        if (const auto paint = dot(choice, painter.lang, input))
            canvas.fill_disc(centre, layout.ring_radius - 8, *paint);
        // Looked up by the choice's own language, not the painter's, so players can find theirs
        // even when they can't read the current one.
        canvas.text(kLanguageName.in(choice.lang), {layout.name_x, choice.y}, kStyle);
    }
    draw_button(painter, layout.accept, input, kStandardDialog.look);
}

}  // namespace pockmire
