/*
 * Takes a death from the red flash to its last screen. The flash pays the takings, the fade ends
 * with a spoken line, and end_life, end_run and close_run each either stop at a screen of their
 * own or pass the run on to the next. A revival returns to Alive, and a later death goes through
 * the same phases again.
 */
#include "run/death.hpp"

#include <tuple>
#include <utility>

#include "run/run.hpp"

namespace pockmire {
namespace {

constexpr int kFirstIllustratedTier = 2;

/// More chests win; with as many, an equal or shorter time does.
bool is_new_best(const Run& run, const Progress& best) {
    if (run.score.pointchest != best.m1hihgchests) return run.score.pointchest > best.m1hihgchests;
    // Minutes are compared before seconds, so 1:59 beats 2:00.
    return std::tuple(run.clock.tmin(), run.clock.tsec()) <= std::tuple(best.m1hightmin, best.m1hightsec);
}

void pay_out(Run& run, Context& context) {
    Progress& progress = context.global.progress;
    RunScore& score = run.score;
    // The exchange leaves zero behind, so a second death after a revival pays only what was picked
    // up since. The best run is judged by the full pointchest instead.
    progress.add(CurrencyKind::Chests, std::exchange(score.paidpointchest, 0));
    progress.add(currency_of(run.setup.holidayevent), std::exchange(score.paidpointholiday, 0));
    if (is_new_best(run, progress)) {
        score.highscoreupdate = true;
        progress.m1hihgchests = score.pointchest;
        progress.m1hightmin = run.clock.tmin();
        progress.m1hightsec = run.clock.tsec();
    }
    context.save_gamedata();
}

}  // namespace

void step_death_flash(Run& run, Context& context) {
    if (run.death == DeathPhase::Flash) {
        // True in the first frame of a flash that starts from zero. Five frames then raise
        // deathalp to 5, and the next one changes the phase.
        if (run.deathalp == 0) pay_out(run, context);
        if (run.deathalp < kDeathFlashFrames) {
            ++run.deathalp;
        } else {
            run.death = DeathPhase::AwaitLift;
        }
    } else if (run.deathalp > 0 && --run.deathalp == 0) {
        run.voice.say_kill_line(context);
    }
}

void end_life(Run& run, const Context& context) {
    if (!run.tutorial.active() && context.global.progress.stock(run.setup.player_totem) > 0) {
        run.death = DeathPhase::ReviveOffer;
    } else {
        end_run(run);
    }
}

void revive(Run& run, Context& context) {
    // Puts back the sprite, scale and angle that crush_runner changed; the sign of the scale keeps
    // his facing.
    Runner& runner = run.runner;
    runner.sprite = run.setup.skin->sprite;
    runner.scale = {runner.facing() * plshsz, plshsz};
    runner.image_angle = 0;

    const TotemKind totem = run.setup.player_totem;
    if (totem == TotemKind::Stamina) runner.playerstam = run.setup.stats.full_stamina();
    // The crush cleared all powers, so the shield has to be started afresh.
    if (totem == TotemKind::Invulnerability) run.powers.powershield.start();
    --context.global.progress.stock(totem);
    ++run.score.used_totems;
    run.death = DeathPhase::Alive;
    context.save_gamedata();
}

void end_run(Run& run) {
    if (run.score.highscoreupdate && !run.tutorial.active()) {
        run.death = DeathPhase::Share;
    } else {
        close_run(run);
    }
}

void close_run(Run& run) {
    const bool illustrated = run.goddess.shown_tier >= kFirstIllustratedTier;
    run.death = illustrated ? DeathPhase::Illustration : DeathPhase::GameOverScreen;
}

}  // namespace pockmire
