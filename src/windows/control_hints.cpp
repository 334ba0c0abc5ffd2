/*
 * Draws five centred lines that explain the controls of the device in use. The device selects a
 * table of hints, each a translated text with up to three small pictures. A line is cut at its
 * runs of blanks, measured, and then drawn from left to right with a picture in each gap. The
 * texts and the pictures are tied only by count and order, so a translation must have exactly as
 * many gaps as its hint has glyphs.
 */
#include "windows/control_hints.hpp"

#include <vector>

#include "platform/input.hpp"

namespace pockmire {
namespace {

/// Draws a small picture of a button, centred on the point.
using Glyph = void (*)(Canvas&, Vec2);

// The outline keeps the coloured letter readable on the dark disc.
void pad_letter(Canvas& canvas, Vec2 at, std::string_view letter, Colour colour) {
    canvas.fill_disc(at, 25, {kDarkGrey});
    draw_text_outline(canvas, letter, at, {.scale = 0.4, .colour = colour});
}

void pad_x(Canvas& canvas, Vec2 at) {
    pad_letter(canvas, at, "X", kBlue);
}

void pad_b(Canvas& canvas, Vec2 at) {
    pad_letter(canvas, at, "B", kRed);
}

void pad_a(Canvas& canvas, Vec2 at) {
    pad_letter(canvas, at, "A", kGreen);
}

void pad_square(Canvas& canvas, Vec2 at) {
    canvas.fill_disc(at, 25, {kDarkGrey});
    // Black goes first and thicker, so that it edges the magenta square drawn over it.
    canvas.outline_box(Box::around(at, 14, 14), 0, 5, {kBlack});
    canvas.outline_box(Box::around(at, 13, 13), 0, 3, {kMagenta});
}

void pad_ring(Canvas& canvas, Vec2 at) {
    canvas.fill_disc(at, 25, {kDarkGrey});
    // The thin black rings at 17 and 12.5 border the red one; 360 degrees closes each circle.
    canvas.ring(at, 17, 0.5, 360, {kBlack});
    canvas.ring(at, 16, 3, 360, {kRed});
    canvas.ring(at, 12.5, 0.5, 360, {kBlack});
}

void touch_pause(Canvas& canvas, Vec2 at) {
    canvas.fill_box(Box::around(at, 20, 20), 12, {kDarkGrey});
    // The two bars of a pause sign, 6 units to each side of the centre.
    for (const double x : {-6, 6}) canvas.fill_box(Box::around(at + Vec2{x, 0}, 3, 11), 0, {kWhite});
}

void touch_arrow(Canvas& canvas, Vec2 at, std::string_view sign) {
    canvas.fill_box(Box::around(at, 25, 25), 12, {kSilver});
    canvas.text(sign, at, {.scale = 0.6, .colour = kBlack});
}

void touch_left(Canvas& canvas, Vec2 at) {
    touch_arrow(canvas, at, "<");
}

void touch_right(Canvas& canvas, Vec2 at) {
    touch_arrow(canvas, at, ">");
}

void touch_stick(Canvas& canvas, Vec2 at) {
    canvas.fill_disc(at, 34, {kDarkGrey});
    canvas.fill_disc(at, 18, {kSilver});
}

// Reuses a character sprite as an icon: small, and tinted black so that only its shape shows.
void silhouette(Canvas& canvas, Sprite pose, int frame, Vec2 at, double alpha) {
    canvas.sprite(pose, at, {.frame = frame, .scale = 0.2, .tint = kBlack, .alpha = alpha});
}

void touch_sprint(Canvas& canvas, Vec2 at) {
    canvas.fill_disc(at, 27, {kTeal, 1, kCyan});
    silhouette(canvas, Sprite::skin_guard_a_run, 3, at, 0.8);
}

void touch_dash(Canvas& canvas, Vec2 at) {
    canvas.fill_disc(at, 27, {kTeal, 1, kCyan});
    // Offsets of -10, 0 and 10 get alphas of 0.4, 0.6 and 0.8, so the figure grows more solid to
    // the right, like a dash with its trail.
    for (const double place : {-1, 0, 1})
        silhouette(canvas, Sprite::skin_guard_a_run, 5, at + Vec2{10 * place, 0}, 0.6 + 0.2 * place);
}

void touch_decoy(Canvas& canvas, Vec2 at) {
    canvas.fill_disc(at, 27, {kSilver, 1, kWhite});
    silhouette(canvas, Sprite::skin_guard_a_idle, 5, at - Vec2{15, 0}, 0.8);
    // The faint runner in the middle is laid down before the solid one on the right, which may
    // overlap it.
    silhouette(canvas, Sprite::skin_guard_a_run, 5, at, 0.4);
    silhouette(canvas, Sprite::skin_guard_a_run, 5, at + Vec2{15, 0}, 0.8);
}

/// Each run of blanks in the text is the place of the next glyph.
struct Hint {
    Text text;
    // Filled from the front; the places left over are null and must never be reached by a gap.
    std::array<Glyph, 3> glyphs{};
};
using Hints = std::array<Hint, 5>;

constexpr Text kPadPause{"Pause Menu: [Options]", "Menú de Pausa: [Opciones]",
                         "ポーズメニュー: [オプション]"};
constexpr Text kPadMove{"Move: [Left Stick] or [D-Pad]", "Moverse: [Joystick Izquierdo] o [D-Pad]",
                        "移動: [左スティック] または [十字キー]"};
// The blanks at the end matter: they make a gap with an empty piece after it, which gives the
// picture its room.
constexpr Text kTouchPause{"Pause Menu:     ", "Menú de Pausa:     ", "ポーズメニュー:     "};
// Three gaps in each language, in the order left arrow, right arrow, stick. Single blanks are
// ordinary text and make no gap.
constexpr Text kTouchMove{"Move:     /     or       (Settings)", "Moverse:     /     o       (Ajustes)",
                          "移動:    /    または     (設定)"};
constexpr Text kSprint{"Sprint:       (Requires Stamina)", "Correr:       (Requiere Resistencia)",
                       "スプリント:     (スタミナが必要)"};
constexpr Text kDash{"Dash:       (Requires 2 Stamina Bars)",
                     "Rapidez:       (Requiere 2 Barras de Resistencia)",
                     "ダッシュ:     (スタミナバー2個必要)"};
constexpr Text kDecoy{"Decoy:       (Purchasable)", "Señuelo:       (Comprable)", "おとり:     (購入可能)"};

// The pictures must agree with the buttons that read_intents takes: left to sprint, right to dash,
// bottom for the decoy. The first two lines name their controls in words, so they have no glyphs.
constexpr Hints kLettersPad{
    {{kPadPause}, {kPadMove}, {kSprint, {pad_x}}, {kDash, {pad_b}}, {kDecoy, {pad_a}}}};
// The X here is the bottom button, while on the letters pad the same picture stands for the left
// one.
constexpr Hints kShapesPad{
    {{kPadPause}, {kPadMove}, {kSprint, {pad_square}}, {kDash, {pad_ring}}, {kDecoy, {pad_x}}}};
constexpr Hints kTouchScreen{{
    {kTouchPause, {touch_pause}},
    {kTouchMove, {touch_left, touch_right, touch_stick}},
    {kSprint, {touch_sprint}},
    {kDash, {touch_dash}},
    {kDecoy, {touch_decoy}},
}};
// The keys stand in the Japanese move line as in the others: the blanks of "[ / ]" are too narrow in our font
// for letters laid over them, which would cover the slash and the brackets.
constexpr Hints kKeyboard{{
    {{"Pause Menu: [Escape]", "Menú de Pausa: [Escape]", "ポーズメニュー: [エスケープ]"}},
    {{"Move: [A/D] or [Left/Right]", "Moverse: [A/D] o [Izquierda/Derecha]", "移動: [A/D] または [左/右]"}},
    {{"Sprint: [Shift] (Requires Stamina)", "Correr: [Shift] (Requiere Resistencia)",
      "スプリント: [シフト] (スタミナが必要)"}},
    {{"Dash: [Control] (Requires 2 Stamina Bars)", "Rapidez: [Control] (Requiere 2 Barras de Resistencia)",
      "ダッシュ: [コントロール] (スタミナバー2個必要)"}},
    {{"Decoy: [Space] (Purchasable)", "Señuelo: [Espacio] (Comprable)", "おとり: [スペース] (購入可能)"}},
}};

/// The pieces of a line before, between and after its runs of blanks.
std::vector<std::string_view> split_at_gaps(std::string_view line) {
    std::vector<std::string_view> pieces;
    // Two blanks are the least that count. "Dash:       (Purchasable)" would give "Dash:" and
    // "(Purchasable)", whatever the length of the run.
    for (auto gap = line.find("  "); gap != std::string_view::npos; gap = line.find("  ")) {
        pieces.push_back(line.substr(0, gap));
        // When the blanks reach the end of the line the search gives npos, and the minimum turns
        // that into the rest of the line.
        line.remove_prefix(std::min(line.find_first_not_of(' ', gap), line.size()));
    }
    // Added even when empty, so there is always one piece more than there are gaps.
    pieces.push_back(line);
    return pieces;
}

/// The line is measured piece by piece, so each glyph has room of its own whatever the font.
void draw_hint(const Painter& painter, const Hint& hint, Vec2 centre) {
    constexpr double kScale = 0.4;
    // Replaces the blanks as typed, so their number in the text does not change the spacing.
    constexpr double kGap = 88;
    Canvas& canvas = painter.canvas;
    const auto pieces = split_at_gaps(hint.text.in(painter.lang));
    // The loop adds a gap for each piece, one too many, and the negative start takes it back:
    // pieces 100 and 200 wide give -88 + 188 + 288 = 388.
    double width = -kGap;
    for (const std::string_view piece : pieces) width += canvas.text_width(piece) * kScale + kGap;

    Vec2 at{centre.x - width / 2, centre.y};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The position has already moved past the gap, so its middle lies 44 units back. A fourth
        // gap makes at() throw, and a gap without a glyph would call a null pointer.
        if (i > 0) hint.glyphs.at(i - 1)(canvas, at - Vec2{kGap / 2, 0});
        canvas.text(pieces[i], at, {.scale = kScale, .alpha = 0.8, .align = Align::Left});
        // Must measure just as the width loop does, or the line would no longer be centred.
        at.x += canvas.text_width(pieces[i]) * kScale + kGap;
    }
}

const Hints& hints_for(bool mobile, std::optional<int> gp_num) {
    // A pad in use goes before the mobile flag. Its slot number alone decides between letters and
    // shapes.
    if (gp_num) return *gp_num < kFirstShapesPad ? kLettersPad : kShapesPad;
    return mobile ? kTouchScreen : kKeyboard;
}

}  // namespace

void draw_control_hints(const Painter& painter, bool mobile, std::optional<int> gp_num) {
    // The centres run down from 270 in steps of 60, so the fifth line stands at 510.
    Vec2 centre{800, 270};
    for (const Hint& hint : hints_for(mobile, gp_num)) {
        draw_hint(painter, hint, centre);
        centre.y += 60;
    }
}

}  // namespace pockmire
