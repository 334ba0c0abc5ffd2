/*
 * Spends a decoy from the stock and sends it off from the runner's place at dash speed. While it
 * exists no other can be thrown, and enemy_target gives its x instead of the runner's, even as it
 * fades.
 */
#include "run/decoy.hpp"

#include "engine/collision.hpp"
#include "run/run.hpp"

namespace pockmire {

bool can_throw_decoy(const Run& run, const Progress& progress) {
    return !run.decoy && progress.stock(run.setup.player_decoy) > 0;
}

void throw_decoy(Run& run, Context& context) {
    if (run.tutorial.active() || !can_throw_decoy(run, context.global.progress)) return;
    const DecoyKind kind = run.setup.player_decoy;
    --context.global.progress.stock(kind);
    ++run.score.used_decoys;
    const Instance figure{.sprite = consumable(kind).sprite,
                          .at = run.runner.at,
                          .scale = run.runner.scale,
                          .image_speed = 0.3};
    run.decoy = {figure, kind, Lifetime()};
    // Its glow takes a colour at its first step, so it is black in the frame of the throw.
    if (kind == DecoyKind::Invulnerable) run.decoy->glow.emplace(kBlack);
    context.save_gamedata();
}

void step_decoy(Run& run, Random& random) {
    if (!run.decoy) return;
    ThrownDecoy& decoy = *run.decoy;
    if (decoy.glow) decoy.glow->step(random);

    // The sign of the scale, copied from the runner at the throw, sets the direction. Crushing
    // sets the scale to 1, but a fading decoy no longer moves.
    const Vec2 step{std::copysign(stride(run.setup.stats, Gait::Dash), decoy.scale.x), 0};
    // Tests the place it would step to, so it halts short of the foot instead of running into it.
    // A translucent one runs through.
    const bool stopped =
        decoy.kind != DecoyKind::Translucent && overlaps(run.goddess.foot, decoy.box().moved(step));
    if (!decoy.life.fading() && !stopped) {
        run.effects.leave_after_image(decoy);
        decoy.at = decoy.at + step;
    }
    decoy.life.age();
    // The reset destroys what the reference above points to, so nothing may use it after this.
    if (decoy.life.over() || !decoy.box().overlaps(kStageRoom)) run.decoy.reset();
}

double enemy_target(const Run& run) {
    return run.decoy ? run.decoy->at.x : run.runner.at.x;
}

}  // namespace pockmire
