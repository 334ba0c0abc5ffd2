/*
 * Holds the state of one run together and moves it on frame by frame. step_play runs step_chase
 * for the decoy, powers, runner and goddess, then settles what the chase left behind, from death
 * to loot and effects, all through the one shared Run. Picture frames advance apart from the
 * rules, in animate.
 */
#include "run/run.hpp"

#include "run/collect.hpp"

namespace pockmire {

// Members are built in the order of their declaration, so `setup` must stay declared above the
// four that read it here.
Run::Run(const Context& context)
    : setup(context),
      tutorial(setup.tutorial),
      goddess(*setup.goddess),
      voice(*setup.goddess),
      runner(setup) {}

void step_chase(Run& run, Context& context, const RunnerInput& input) {
    step_decoy(run, context.random);
    if (run.alive()) {
        step_powers(run, context.random);
        build_pressure(run);
        step_runner(run, context, input);
    }
    // She goes on moving after the runner's death, until the illustration takes over.
    if (run.death != DeathPhase::Illustration && run.illustration.cgaction == IllustrationStep::Intro)
        step_goddess(run, context);
    run.shake.step(context.random, context.global.settings.screenshake);
}

void step_play(Run& run, Context& context, const RunnerInput& input) {
    step_chase(run, context, input);
    step_death_flash(run, context);
    step_supplier(run, context);
    // Asked again because step_chase may have ended his life in this very frame; a runner crushed
    // now collects nothing.
    if (run.alive()) collect_all(run, context);
    step_chests(run);
    step_pickups(run, context.random);
    run.effects.step(context.random);
    if (run.death == DeathPhase::Illustration) step_illustration(run, context);
}

void animate(Run& run) {
    if (run.goddess.eact != GoddessAction::Offer) run.runner.animate();
    if (run.decoy) run.decoy->animate();
    const bool in_dialog = run.death == DeathPhase::ReviveOffer || run.death == DeathPhase::Share;
    if (run.supplier.carriage && !in_dialog && run.tutorial.carriage_moves())
        run.supplier.carriage->animate();
    run.effects.animate();
}

void leave_run(const Run& run, Context& context, RoomId room) {
    if (run.pad.gp_num) context.platform.system.rumble(*run.pad.gp_num, 0);
    context.leave_for(room);
}

}  // namespace pockmire
