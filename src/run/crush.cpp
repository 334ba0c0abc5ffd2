/*
 * Applies the goddess's foot to the runner, the decoy and the chests. The decoy and the chests are
 * tested against the foot here, but the runner is not, so crush_runner must be called only when he
 * has been hit.
 */
#include "run/crush.hpp"

#include "engine/collision.hpp"
#include "run/drops.hpp"

namespace pockmire {

void crush_runner(Run& run, Context& context) {
    run.powers = {};
    run.goddess.timeskip = 0;
    ++context.global.progress.total_deaths;
    run.death = DeathPhase::Flash;
    run.tutorial.abandon();

    Runner& runner = run.runner;
    const Instance& foot = run.goddess.foot;
    const auto heel_offset = run.setup.footwear.heel_offset;
    // The heel did it if he is behind the foot by more than the scaled offset: with the foot at
    // 500, a scale of 2 and an offset of 40, that is below 420. Footwear without an offset gives
    // false.
    run.illustration.cgdeath = heel_offset && runner.at.x < foot.at.x - foot.scale.x * *heel_offset;

    if (only_knocks_flat(*run.setup.goddess)) {
        runner.sprite = run.setup.skin->sprite;
        runner.image_angle = 90 * runner.facing();
        runner.image_speed = 0;
    } else {
        runner.sprite = run.setup.skin->crushed;
        runner.scale = Scale(runner.facing(), 1);
        run.setup.play(context, Sound::Squish);
    }
}

void crush_decoy(Run& run, const Context& context) {
    constexpr Sprite kRemains[] = {Sprite::skin_decoy_gore, Sprite::skin_translucent_decoy_gore,
                                   Sprite::skin_shield_decoy_gore};
    if (!run.decoy) return;
    ThrownDecoy& decoy = *run.decoy;
    // A fading decoy has already been crushed, so the sound is not repeated.
    if (decoy.life.fading() || decoy.kind == DecoyKind::Translucent) return;
    if (!overlaps(run.goddess.foot, decoy.box())) return;
    decoy.sprite = kRemains[index_of(decoy.kind)];
    decoy.scale = 1;
    decoy.life.fade();
    run.setup.play(context, Sound::Squish);
}

void crush_chests(Run& run, Context& context) {
    for (SupplyChest& chest : run.chests) {
        if (chest.state() == ChestState::Crushed || !overlaps(run.goddess.foot, chest.box())) continue;
        // Must come before the chest changes state, since only a closed one gives drops. A dead
        // runner gets none.
        if (chest.closed() && run.alive()) release_drops(run, context, chest.at.x);
        chest.become(ChestState::Crushed);
    }
}

}  // namespace pockmire
