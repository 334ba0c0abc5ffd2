/*
 * Paints the layers behind and in front of the action. Scenery::draw works from back to front: sky
 * and clouds, the far scenery of some stages, then the large prop and the goddess's other foot.
 * The foot's scale sizes and moves the props, and her tier decides which of them are still shown.
 * The clouds and the surf keep separate counters, so one can run while the other stands still.
 */
#include "run/scenery.hpp"

namespace pockmire {
namespace {

/// The sky reaches beyond the view by as much as the screen can shake.
constexpr Box kSky = kStageView.grown(50);
constexpr double kDriftSpeed = 0.4;
constexpr int kSurfFrames = 4;
constexpr Vec2 kBackFoot{2200, 1380};

struct Mountain {
    double x;
    int frame;
    bool mirrored = false;
};

// Two pieces and their mirror images form one range, which then starts again: at 1948 here, at
// 2432 in the near one. These positions are the near ones times 0.801, the scale at which the far
// range is drawn, so change the two together.
constexpr Mountain kFarMountains[] = {{0, 0},    {487, 1},  {1461, 1, true}, {1948, 0, true},
                                      {1948, 0}, {2435, 1}, {3409, 1, true}};
constexpr Mountain kNearMountains[] = {{0, 0}, {608, 1}, {1824, 1, true}, {2432, 0, true}, {2432, 0}};

struct Props {
    std::optional<Sprite> large;
    std::optional<Sprite> front_left;
    std::optional<Sprite> front_right;
    // Used by the stages that name no anchor of their own.
    Vec2 right_anchor{2000, 1250};
};

Props props_of(StageId stage) {
    switch (stage) {
        case StageId::YembiRoom: return {Sprite::yembiroom, std::nullopt, Sprite::yembiroomB, {2200, 1550}};
        case StageId::Grass: return {Sprite::grass, Sprite::grassA, Sprite::grassB};
        case StageId::Graveyard: return {Sprite::cemetery, Sprite::cemeteryA, Sprite::cemeteryB};
        // The other stages have no props; draw_countryside or draw_beach fills them instead.
        default: return {};
    }
}

void draw_mountains(Canvas& canvas, std::span<const Mountain> range, double y, const SpriteStyle& look) {
    for (const Mountain& mountain : range) {
        SpriteStyle style = look;
        style.frame = mountain.frame;
        // Flips the sign only, so a mirrored piece keeps the size that the caller chose.
        if (mountain.mirrored) style.scale.x = -style.scale.x;
        canvas.sprite(Sprite::mountain1, {mountain.x, y}, style);
    }
}

void draw_floor(Canvas& canvas, Sprite tile, double y, Colour tint) {
    for (const double x : {500, 1500, 2500}) {
        // The tile and its mirror image share each x, and the three positions divide the room's
        // width of 3000 evenly.
        for (const double across : {-1, 1}) canvas.sprite(tile, {x, y}, {.scale = {across, 1}, .tint = tint});
    }
}

void draw_countryside(Canvas& canvas, Colour mountain_tint, Colour floor_tint) {
    draw_mountains(canvas, kFarMountains, 960, {.scale = {0.801, 0.8}, .tint = mountain_tint, .alpha = 0.59});
    draw_mountains(canvas, kNearMountains, 1024, {.tint = mountain_tint});
    draw_floor(canvas, Sprite::floor1, 1328, floor_tint);
}

void draw_beach(Canvas& canvas, int surf_frame) {
    // Comes before the floor and the surf, so the green tints only the sky and clouds.
    canvas.cover(kGreen, 0.15);
    for (const double y : {978, 1328}) draw_floor(canvas, Sprite::floor2, y, kWhite);
    canvas.sprite(Sprite::beach, {1500, 1000}, {.frame = surf_frame});
}

/// All of this grows with the goddess.
void draw_back(Canvas& canvas, const Run& run) {
    const double scale = run.goddess.foot.scale.x;
    const int tier = run.goddess.shown_tier;
    // At its smallest the prop is stretched a little, so that no shake shows its edge.
    if (const auto prop = props_of(run.setup.stage).large)
        canvas.sprite(*prop, {1500, 1700}, {.scale = tier == 0 ? 1.01 : scale});

    // Frame 0 of `bootb` is a real picture, so what counts is whether there is a value: goddess 3
    // gets `bootb` frame 0, while goddess 4 has none and gets frame 4 of `boot_back`.
    const auto bootb = run.setup.footwear.bootb;
    canvas.sprite(bootb ? Sprite::bootb : Sprite::boot_back, kBackFoot,
                  {.frame = bootb.value_or(run.setup.goddess->index), .scale = scale});
    if (trails_cloak(*run.setup.goddess)) canvas.sprite(Sprite::rhosa_b, kBackFoot, {.scale = scale});
    // This piece moves out as she grows: at scale 1 it is 100 left of the back foot and 80 below
    // it, at scale 2 it is 500 left and 160 below.
    if (run.setup.stage == StageId::YembiRoom && tier < 3)
        canvas.sprite(Sprite::yembiroomA, kBackFoot + Vec2{300 - 400 * scale, 80 * scale}, {.scale = scale});
}

}  // namespace

void Scenery::drift() {
    // Wraps after one sky width. By then the copy that draw() starts at the right edge has reached
    // the left one, where the first copy begins again, so the jump doesn't show.
    drifted_ = std::fmod(drifted_ + kDriftSpeed, kSky.width());
}

void Scenery::animate() {
    background_anim += 0.13;
    // Keeps the value below 4, so that draw() can cut it down to a frame from 0 to 3.
    if (background_anim >= kSurfFrames) background_anim = 0;
}

void Scenery::draw(Canvas& canvas, const Run& run) const {
    const StageId stage = run.setup.stage;
    // Stages count from 1 and frames from 0: Kingdom takes frame 0, Graveyard frame 5.
    const SpriteStyle layer{.frame = static_cast<int>(stage) - 1};
    canvas.sprite(Sprite::sky, {kSky.left, kSky.top}, layer);
    for (const double x : {kSky.left, kSky.right})
        canvas.sprite(Sprite::drift, {x - drifted_, kSky.top}, layer);

    if (stage == StageId::Kingdom) draw_countryside(canvas, kWhite, kWhite);
    if (stage == StageId::Forest) draw_countryside(canvas, {128, 255, 0}, {128, 255, 128});
    if (stage == StageId::Beach) draw_beach(canvas, static_cast<int>(background_anim));
    draw_back(canvas, run);
}

void draw_front_props(Canvas& canvas, const Run& run) {
    if (run.goddess.shown_tier >= 2) return;
    const Props props = props_of(run.setup.stage);
    const double scale = run.goddess.foot.scale.x;
    // The offset grows with the scale and pushes the prop outwards: at scale 1 it stands at (500,
    // 1550), at 1.5 at (250, 1700).
    if (props.front_left)
        canvas.sprite(*props.front_left, Vec2{1000, 1250} + Vec2{-500, 300} * scale, {.scale = scale});
    if (props.front_right)
        canvas.sprite(*props.front_right, props.right_anchor + Vec2{500, 300} * scale, {.scale = scale});
}

void draw_stage_tint(Canvas& canvas, StageId stage) {
    if (stage == StageId::Forest) canvas.cover(kGreen, 0.1);
    if (stage == StageId::YembiRoom) canvas.cover(kMagenta, 0.1);
    if (stage == StageId::Graveyard) canvas.cover(kNavy, 0.2);
}

}  // namespace pockmire
