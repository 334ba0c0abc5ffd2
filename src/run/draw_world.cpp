/*
 * Paints one frame of the stage from a run that it only reads. Later calls cover earlier ones, so
 * the order of calls in draw_world is the depth order: chests and runner lie behind the goddess,
 * props, fairy and texts in front of her. Clouds of dust are drawn twice, once on each side of
 * her, from the same lists. Where a picture has to be shifted, mirrored or enlarged, the helpers
 * change a copy, so the run keeps its own positions and scales.
 */
#include "run/draw_world.hpp"

#include "engine/collision.hpp"
#include "run/scenery.hpp"
#include "ui/labels.hpp"

namespace pockmire {
namespace {

constexpr Text kYou{"You", "Tú", "あなた"};
constexpr CensorPatch kGorePatch{0.12, 18.75, 0.2};
constexpr double kDustAlpha = 0.5;
constexpr double kImpactAlpha = 0.7;

Scale times(Scale scale, double factor) {
    return {scale.x * factor, scale.y * factor};
}

void draw_glowing(Canvas& canvas, const Instance& thing, const std::optional<Glow>& glow, double alpha) {
    thing.draw(canvas, alpha);
    if (glow) glow->draw(canvas, thing.at, times(thing.scale, 1 / 1.24), alpha / 4, alpha / 2.5);
}

void draw_tutorial_arrow(Canvas& canvas, const Run& run) {
    const auto x = tutorial_arrow(run);
    if (!x) return;
    const double y = run.tutorial.tutotexy();
    // The shaft ends at 1371 and the head begins at 1366, so the two overlap by 5 units and no
    // seam shows. Both add the same y, which keeps them together as the arrow moves.
    canvas.fill_box({*x - 10, 1326 + y, *x + 12, 1371 + y}, 0, {kWhite});
    canvas.fill_triangle({{{*x - 25, 1366 + y}, {*x, 1396 + y}, {*x + 25, 1366 + y}}}, {kWhite});
    if (run.tutorial.beat().mark) canvas.sprite(Sprite::shadow, {*x, 1476}, {.scale = 0.1, .tint = kCyan});
}

void draw_runner(Canvas& canvas, const Run& run) {
    const Runner& runner = run.runner;
    // Drawn before the runner so that it lies underneath. A dead runner has no shadow.
    if (run.alive()) canvas.sprite(Sprite::shadow, runner.at + Vec2{0, 20}, {.scale = 0.05, .tint = kBlack});
    runner.draw(canvas);
    if (!run.powers.powershield.lit()) return;
    canvas.sprite(Sprite::powerups, runner.at,
                  {.frame = sheet_frame(PowerUpKind::Shield), .scale = runner.scale, .alpha = 0.25});
    // Uses the runner's own frame and scale, so that the tinted overlay keeps to the pose the
    // runner has in this frame.
    canvas.sprite(Sprite::atomic, runner.at,
                  {.frame = runner.frame(),
                   .scale = runner.scale,
                   .tint = run.powers.shield_glow.colour(),
                   .alpha = 0.5});
}

void draw_dust_behind(Canvas& canvas, const StageEffects& effects) {
    // Taken by value, because the place and scale are changed for this one picture while the
    // stored cloud must stay as it is for draw_dust_in_front.
    for (Instance dust : effects.dusts) {
        // The shift reads the scale before the next line flips and shrinks it. A cloud of scale 3
        // by 3 moves 90 units left and up, then is drawn at -2 by 2. A mirrored one, with scale.x
        // at -3, moves 90 to the right instead.
        dust.at = dust.at - Vec2{dust.scale.x, dust.scale.y} * 30;
        dust.scale = times({-dust.scale.x, dust.scale.y}, 2.0 / 3);
        dust.draw(canvas, kDustAlpha);
    }
    for (const Instance& impact : effects.impacts) impact.draw(canvas, kImpactAlpha);
}

void draw_dust_in_front(Canvas& canvas, const StageEffects& effects) {
    for (const Instance& dust : effects.dusts) dust.draw(canvas, kDustAlpha);
    for (Instance impact : effects.impacts) {
        // Only the sprite changes. Place, scale and animation stay those of the impact drawn
        // behind her, so both halves run in step.
        impact.sprite = Sprite::impact_dust;
        impact.draw(canvas, kImpactAlpha);
    }
}

double height_over_floor(const Instance& foot) {
    // The floor point takes the foot's own x, so the height is measured straight down.
    return gap(foot.box(), Vec2{foot.at.x, kFloorY});
}

/// Grows from nothing, where she starts, to full size as she touches the floor.
void draw_goddess_shadow(Canvas& canvas, const Run& run) {
    const Instance& foot = run.goddess.foot;
    const Footwear& footwear = run.setup.footwear;
    // A newly built goddess serves only to give the starting height, the divisor below. With a
    // start 800 over the floor and a foot now at 200, the size is 1 - 200 / 800 = 0.75.
    const double firstdistance = height_over_floor(Goddess(*run.setup.goddess).foot);
    const double size = 1 - height_over_floor(foot) / firstdistance;
    // Only the width takes in her scale and her footwear. As she grows the shadow gets wider, but
    // no thicker.
    canvas.sprite(Sprite::shadow, {foot.at.x + footwear.shadow_xpos, kFloorY},
                  {.scale = {size * foot.scale.x * footwear.shadow_xsize, size}, .tint = kBlack});
}

/// At her smallest she rides up with the hardest jolts, which would otherwise show the top of her leg.
double jolt_lift(const Run& run) {
    const double trembley = run.shake.offset().y;
    if (run.goddess.shown_tier > 0 || trembley >= -32) return 0;
    // Rounds the part beyond -32 up to a whole step of 2 and adds 1, so the lift always exceeds
    // it. A jolt of -37 is 5 too far: 5 / 2 rounds up to 3, and the lift is 7.
    return 1 + 2 * std::ceil((-32 - trembley) / 2);
}

void draw_goddess(Canvas& canvas, const Run& run) {
    // A copy, so that the lift moves the picture alone. The foot in the run, whose box other code
    // measures, stays where it is.
    Instance foot = run.goddess.foot;
    foot.at.y -= jolt_lift(run);
    // The offset grows with the foot's scale, so the pieces keep their spacing at every tier: 552
    // becomes 828 at a scale of 1.5. An `across` of -1 mirrors the piece.
    const auto draw_cloak = [&](double behind, double across) {
        if (!trails_cloak(*run.setup.goddess)) return;
        canvas.sprite(Sprite::rhosa_b, foot.at - Vec2{behind * foot.scale.x, 0},
                      {.scale = {across * foot.scale.x, foot.scale.y}, .angle = foot.image_angle});
    };
    // Two pieces go under the foot and the last one over it, so the foot appears wrapped in the
    // cloak. Moving foot.draw would break that.
    draw_cloak(1104, -1);
    draw_cloak(552, 1);
    foot.draw(canvas);
    draw_cloak(0, 1);
}

void draw_fairy(Canvas& canvas, const Powers& powers) {
    if (!powers.fairy || !powers.powerfairy.lit()) return;
    const Vec2 at = powers.fairy->at;
    // The three white discs all follow this one value: at step 10 it is 2, and they get 8, 2 and
    // 0.5. The navy dot keeps its size.
    const double pulse = powers.fairy->step / 5.0;
    canvas.fill_disc(at, 4 * pulse, {kWhite, 0.3});
    canvas.fill_disc(at, pulse, {kWhite, 0.6});
    canvas.fill_disc(at, pulse / 4, {kWhite, 0.9});
    canvas.fill_disc(at, 2, {kNavy, 0.9});
}

void draw_floating_text(Canvas& canvas, const FloatingText& text) {
    // Both numbers are integers, so without the cast the quotient would be 0 from the second frame
    // on. With 25 frames left it is 0.5.
    const double alpha = static_cast<double>(text.alp) / FloatingText::kFrames;
    const std::string number = text.plus ? std::to_string(*text.plus) : "";
    // Without a picture the text is just the plus sign and the number, and nothing below applies.
    if (!text.picture) return canvas.text("+" + number, text.at, {.scale = 0.5, .alpha = alpha});

    Instance picture = *text.picture;
    // The picture stands further right when a number follows it.
    picture.at = text.at + (text.plus ? Vec2{24, 9} : Vec2{15, 0});
    picture.scale = times(picture.scale, 1.25);
    draw_glowing(canvas, picture, text.glow, alpha);
    canvas.text("+", text.at + Vec2{-15, 0}, {.scale = 0.5, .alpha = alpha});
    if (text.plus) canvas.text("x" + number, text.at + Vec2{65, 5}, {.scale = 0.4, .alpha = alpha});
}

/// In a centred row over the runner's label.
void draw_power_icons(Canvas& canvas, const Run& run) {
    constexpr double kPitch = 20;
    const Powers& powers = run.powers;
    // The index is cast to the kind below, which picks the frame and the tint. This order must
    // therefore match the values of PowerUpKind.
    const std::array all{&powers.powerx2, &powers.powershield, &powers.powerfairy};  // by PowerUpKind
    const auto running = static_cast<double>(std::ranges::count_if(all, &TimedPower::running));
    // Starts half a row to the left: three running powers begin 20 units left of the runner, two
    // begin 10 left, a single one right above.
    Vec2 at = run.runner.at - Vec2{kPitch * (running - 1) / 2, 225 * plshsz};
    for (std::size_t index = 0; index < all.size(); ++index) {
        const auto kind = static_cast<PowerUpKind>(index);
        const Colour tint = kind == PowerUpKind::Shield ? powers.shield_glow.colour() : kWhite;
        if (all[index]->lit())
            canvas.sprite(Sprite::powerups, at, {.frame = sheet_frame(kind), .scale = 0.12, .tint = tint});
        // Advances for a power that runs, even in a frame where its icon is not lit. The other
        // icons thus hold their places.
        if (all[index]->running()) at.x += kPitch;
    }
}

void draw_runner_label(const Painter& painter, const Run& run) {
    // Here y counts upwards, against the room's axis, and plshsz scales the offsets, so the label
    // keeps its proportions.
    const auto over_runner = [&](double x, double y) { return run.runner.at + Vec2{x, -y} * plshsz; };
    painter.text(kYou, over_runner(0, 150), {.scale = 0.2});
    painter.canvas.fill_triangle({over_runner(-25, 105), over_runner(0, 80), over_runner(25, 105)}, {kWhite});
    draw_power_icons(painter.canvas, run);
}

}  // namespace

void draw_patch(const Painter& painter, Vec2 at, const CensorPatch& patch) {
    painter.canvas.sprite(Sprite::censure, at, {.scale = patch.scale});
    // Comes after the patch, which would otherwise cover the caption.
    draw_text_outline(painter.canvas, kCensored.in(painter.lang), at + Vec2{0, patch.caption_offset},
                      {.scale = patch.caption_scale});
}

void draw_world(const Painter& painter, const Run& run, const Settings& settings) {
    Canvas& canvas = painter.canvas;
    const auto& decoy = run.decoy;
    // A translucent decoy is drawn over the goddess, any other kind under her and the runner.
    // Exactly one of the two draws below applies to a decoy.
    const bool decoy_in_front = decoy && decoy->kind == DecoyKind::Translucent;

    for (const SupplyChest& chest : run.chests) chest.draw(canvas, chest.life.opacity());
    for (const AfterImage& image : run.effects.after_images)
        image.draw(canvas, static_cast<double>(image.time) / AfterImage::kFrames);
    if (decoy && !decoy_in_front) draw_glowing(canvas, *decoy, decoy->glow, decoy->life.opacity());
    draw_tutorial_arrow(canvas, run);
    draw_runner(canvas, run);
    for (const PickUp& pickup : run.pickups) draw_glowing(canvas, pickup, pickup.glow, pickup.life.opacity());

    draw_dust_behind(canvas, run.effects);
    draw_goddess_shadow(canvas, run);
    draw_goddess(canvas, run);
    // Dividing by 1.8 leaves even a fully opaque decoy at about 0.56, so she can be seen through
    // it. It gets no glow here.
    if (decoy_in_front) decoy->draw(canvas, decoy->life.opacity() / 1.8);
    draw_dust_in_front(canvas, run.effects);

    if (run.supplier.carriage) run.supplier.carriage->draw(canvas);
    draw_front_props(canvas, run);
    draw_fairy(canvas, run.powers);
    for (const FloatingText& text : run.effects.texts) draw_floating_text(canvas, text);
    // The label belongs to the living. Once the runner is dead the patch may take its place, if
    // the setting is on and this goddess does more than knock flat.
    if (run.alive()) {
        draw_runner_label(painter, run);
    } else if (settings.gorecensu && !only_knocks_flat(*run.setup.goddess)) {
        draw_patch(painter, run.runner.at, kGorePatch);
    }
}

}  // namespace pockmire
