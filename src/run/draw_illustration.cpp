/*
 * Composes the death picture for the current goddess and stage. A table gives each goddess her
 * foreground, gore points, filter patch and runner; the stage chooses the backdrop and whether the
 * foreground appears. Everything is placed in the picture's own coordinates and goes through
 * on_screen, so the layers scroll together. The marks are drawn after the large layers, then the
 * stage tint, and last the black veil.
 */
#include "run/draw_illustration.hpp"

#include "run/draw_world.hpp"
#include "run/scenery.hpp"

namespace pockmire {
namespace {

// All points are in the picture, which is 1920 x 2478.

/// What lies in front of the goddess.
enum class Foreground {
    None,
    Plants,    // outdoors only, and green in the green stages
    Outdoors,  // outdoors only
    Always,
};

// Holds a pointer to the setting, not its value, so the table can be constant while the player's
// choice is read at each drawing.
struct FilterPatch {
    Filter Settings::*filter;
    Vec2 at;
    CensorPatch size;
};

// A scene that has this shows the runner whole, and draw_marks then leaves out the gore.
struct RunnerInScene {
    bool running;
    Vec2 at;
    double scale;
    double angle;
};

struct Composition {
    Foreground foreground;
    std::array<Vec2, 2> gore;  // under the sole, under the heel; unused where the runner is shown
    std::optional<FilterPatch> patch;
    std::optional<RunnerInScene> runner;
    double forest_drop = 0;  // moves the forest backdrop down
};

constexpr CensorPatch kGorePatch{0.17, 25, 0.27};
constexpr CensorPatch kSmallPatch{0.35, 50, 0.55};
constexpr CensorPatch kLargePatch{0.7, 100, 1.1};
constexpr auto kUnderwear = &Settings::underwearcensu;
constexpr double kIllustrationWidth = 1920;
// Two of the three rows of 826 that make up the picture's height of 2478.
constexpr double kSkyUnderGrass = 2 * 826;

using enum Foreground;

/// By goddess.
constexpr Composition kCompositions[] = {
    {Plants, {{{1430, 1300}, {696, 1780}}}},
    {Plants, {{{190, 1160}, {790, 1930}}}, FilterPatch{kUnderwear, {1278, 958}, kSmallPatch}},
    {Plants, {{{275, 1060}, {390, 1760}}}},
    {Always,
     {},
     FilterPatch{&Settings::vorecensu, {950, 1430}, kLargePatch},
     RunnerInScene{true, {910, 1330}, 0.5, -75}},
    {Plants, {{{1300, 1450}, {960, 1690}}}},
    {Plants, {{{1260, 1830}, {1040, 1570}}}},
    {Plants, {{{980, 840}, {680, 1460}}}, FilterPatch{kUnderwear, {1150, 1230}, kLargePatch}},
    {Outdoors, {{{1300, 1130}, {710, 1720}}}},
    {.foreground = Plants, .gore = {{{910, 1810}, {755, 1457}}}, .forest_drop = 400},
    // Raised from where the scroll's last frame would cut him in half.
    {.foreground = None, .runner = RunnerInScene{true, {810, 2000}, 0.4, -18}},
    {Plants, {{{965, 2380}, {865, 2030}}}},
    {Plants, {{{1015, 2075}, {810, 1622}}}},
    {.foreground = Plants, .gore = {{{660, 1125}, {570, 2010}}}, .forest_drop = 400},
    {Outdoors, {{{1300, 1130}, {710, 1720}}}},
    {.foreground = Always, .runner = RunnerInScene{false, {1015, 2278}, 0.5, 0}},
    {Plants, {{{560, 1208}, {874, 1954}}}},
    {Plants, {{{410, 665}, {861, 1168}}}, FilterPatch{kUnderwear, {1250, 1100}, kLargePatch}},
    {Plants, {{{190, 1160}, {783, 2015}}}, FilterPatch{kUnderwear, {1278, 958}, kSmallPatch}},
};

const Composition& composition_of(const Run& run) {
    // The index is not checked here. The table has 18 rows in the order of the goddesses' indices,
    // so a new goddess needs a row at her own index.
    return kCompositions[run.setup.goddess->index];
}

Vec2 on_screen(const Run& run, Vec2 point = {}) {
    // Only y scrolls: with cgaction_y at 400, a point at 1300 is drawn at 900.
    return {point.x, point.y - run.illustration.cgaction_y};
}

void draw_backdrop(Canvas& canvas, const Run& run) {
    // The order is that of the frames in illustration_sky, because the value is passed as the
    // frame.
    enum Sky { Day, Seaside, Night };
    const StageId stage = run.setup.stage;
    if (stage == StageId::YembiRoom) return canvas.sprite(Sprite::illustration_room, on_screen(run), {});
    const Sky sky = stage == StageId::Graveyard ? Night : stage == StageId::Beach ? Seaside : Day;
    if (stage != StageId::Grass)
        return canvas.sprite(Sprite::illustration_sky, on_screen(run), {.frame = sky});

    // Under the tall grass only the upper two rows of the sky's tiles are laid.
    const Vec2 top = on_screen(run);
    // The clip scrolls with the picture: at a scroll of 400 it reaches from -400 to 1252.
    canvas.set_clip(Box{top.x, top.y, top.x + kIllustrationWidth, top.y + kSkyUnderGrass});
    canvas.sprite(Sprite::illustration_sky, top, {.frame = sky});
    // Must be lifted before the forest is drawn, or the forest would be cut off at the same edge.
    canvas.set_clip(std::nullopt);
    canvas.sprite(Sprite::illustration_forest, on_screen(run, {0, composition_of(run).forest_drop}), {});
}

void draw_foreground(Canvas& canvas, const Run& run) {
    const Foreground foreground = composition_of(run).foreground;
    const StageId stage = run.setup.stage;
    // Indoors only an Always foreground is drawn.
    if (foreground == None || (foreground != Always && stage == StageId::YembiRoom)) return;
    // Outdoors foregrounds keep their own colours even in the green stages, since a white tint
    // changes nothing.
    const bool green = foreground == Plants && (stage == StageId::Forest || stage == StageId::Grass);
    canvas.sprite(Sprite::illustration_front, on_screen(run),
                  {.frame = run.setup.goddess->index, .tint = green ? kGreen : kWhite});
}

void draw_marks(const Painter& painter, const Run& run, const Settings& settings) {
    const Composition& scene = composition_of(run);
    if (scene.patch && settings.*scene.patch->filter)
        draw_patch(painter, on_screen(run, scene.patch->at), scene.patch->size);
    if (scene.runner) return;

    // The second point is the one under the heel, chosen by the cgdeath that crush_runner set.
    const Vec2 gore = on_screen(run, scene.gore[run.illustration.cgdeath ? 1 : 0]);
    // The larger the foot, the smaller the mark: a scale of 1.5 gives 1, and 2.5 gives 0.5. The
    // formula needs a foot scale above 0.5.
    const double cgaction_s = 1 / (run.goddess.foot.scale.x - 0.5);
    painter.canvas.sprite(Sprite::illustration_gore, gore, {.scale = cgaction_s});
    if (settings.gorecensu) draw_patch(painter, gore, kGorePatch);
}

}  // namespace

void draw_illustration_layers(Canvas& canvas, const Run& run) {
    draw_backdrop(canvas, run);
    canvas.sprite(Sprite::illustration, on_screen(run), {.frame = run.setup.goddess->index});
    // Drawn before the foreground, so that plants can stand in front of him.
    if (const auto& runner = composition_of(run).runner) {
        canvas.sprite(runner->running ? run.setup.skin->running : run.setup.skin->sprite,
                      on_screen(run, runner->at), {.scale = runner->scale, .angle = runner->angle});
    }
    draw_foreground(canvas, run);
}

void draw_illustration(const Painter& painter, const Run& run, const Settings& settings) {
    if (run.illustration.shown()) {
        draw_illustration_layers(painter.canvas, run);
        draw_marks(painter, run, settings);
        draw_stage_tint(painter.canvas, run.setup.stage);
    }
    // Drawn even while the picture is not yet shown, so the stage can darken first.
    painter.canvas.cover(kBlack,
                         static_cast<double>(run.illustration.cgaction_a) / Illustration::kBlackOutFrames);
}

}  // namespace pockmire
