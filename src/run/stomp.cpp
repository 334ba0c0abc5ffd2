/*
 * Moves the foot while it is on the floor and crushes what it meets. land() picks the next action
 * and then treads; slide() carries that action on, frame by frame, until she rests. Both rely on
 * tread(), which returns false when a shield has thrown the foot back, and then they must leave
 * the goddess's new action alone.
 */
#include "run/stomp.hpp"

#include "engine/collision.hpp"
#include "run/crush.hpp"

namespace pockmire {
namespace {

using enum GoddessAction;

// A slide that punishes camping goes its own length beyond these.
constexpr double kLeftCampX = 644;
constexpr double kRightCampX = 2364;
constexpr double kScrapeGain = 0.4;

void vibrate(Run& run, const Context& context, int milliseconds) {
    System& system = context.platform.system;
    if (context.global.settings.vibration && may_vibrate(system.info())) system.device_vibrate(milliseconds);
    if (context.global.settings.gp_vib) run.pad.gp_vib_t = milliseconds;
}

// Takes the side of the dust from `eact`, so set that before calling.
void scrape(Run& run, const Context& context) {
    run.setup.play(context, Sound::MoveFoot, kScrapeGain);
    run.effects.raise_dust(run.goddess.foot, run.goddess.eact == SlideRight);
}

/// Crushes what is under a foot that has just moved `way` (0 for down). False when it bounced instead.
bool tread(Run& run, Context& context, int way) {
    const Instance& foot = run.goddess.foot;
    const bool on_runner = run.alive() && overlaps(foot, run.runner.box());
    const bool on_shield =
        (on_runner && run.powers.powershield.running()) ||
        (run.decoy && run.decoy->kind == DecoyKind::Invulnerable && overlaps(foot, run.decoy->box()));
    // Settled before anything is crushed: a bounce also spares an unshielded runner, and the
    // chests, when the shield under the foot is the decoy's.
    if (on_shield) {
        run.goddess.begin(BounceRise);
        run.setup.play(context, Sound::Atomic, 0.5);
        vibrate(run, context, 500);
        return false;
    }
    if (on_runner) {
        const int nudge = run.tutorial.beat().nudge;
        // With a nudge of 1, a landing or a slide to the right pushes him 10 units right; only a
        // slide to the left, against the nudge, crushes him.
        if (nudge != 0 && way != -nudge) {
            run.runner.at.x += 10 * nudge;
        } else {
            crush_runner(run, context);
        }
    }
    crush_decoy(run, context);
    crush_chests(run, context);
    return true;
}

GoddessAction after_landing(const Run& run, Random& random) {
    // A camper is punished only near a wall. The margin of 1 counts a target exactly on the band's
    // edge as outside; one further in gets the ordinary choice below.
    if (run.alive() && run.goddess.punishes_camping()) {
        if (enemy_target(run) < kMiddleBandLeft + 1) return SlideLeft;
        if (enemy_target(run) > kMiddleBandRight - 1) return SlideRight;
    }
    // Rest is listed twice to make it as likely as both slides together. The draw is made even
    // when the tutorial dictates the landing.
    return run.tutorial.beat().landing.value_or(random.choose({SlideLeft, Rest, SlideRight, Rest}));
}

// With a side move of 100, a punishing slide to the left turns at 544, the wall; an ordinary one
// that began at 1200 turns at 1100.
double slide_end(const Goddess& goddess, int way) {
    const double edge = way < 0 ? kLeftCampX : kRightCampX;
    return (goddess.punishes_camping() ? edge : goddess.xstop) + way * goddess.enemy_side_move;
}

}  // namespace

void land(Run& run, Context& context) {
    Goddess& goddess = run.goddess;
    // Chosen before tread(), whose bounce has to replace it.
    goddess.eact = after_landing(run, context.random);
    goddess.xstop = goddess.foot.at.x;
    run.shake.start();
    if (!tread(run, context, 0)) return;

    run.setup.play(context, Sound::Stomp, 0.3);
    if (goddess.eact != Rest) scrape(run, context);
    vibrate(run, context, 1000);
    run.effects.raise_impact(goddess.foot);
}

void slide(Run& run, Context& context) {
    // She stays put until the tremor of the landing is over.
    if (run.shake.running()) return;
    Goddess& goddess = run.goddess;
    const int way = goddess.eact == SlideLeft ? -1 : 1;
    // Multiplying both sides by `way` lets one comparison serve both directions: going left, 640
    // has passed an end of 644 because -640 >= -644. The frame of a turn neither moves the foot
    // nor crushes.
    const bool turns = way * goddess.foot.at.x >= way * slide_end(goddess, way);
    if (turns) {
        goddess.eact = way < 0 ? SlideRight : SlideLeft;
        scrape(run, context);
    } else {
        goddess.foot.at.x += way * goddess.enemy_side_speed;
        if (!tread(run, context, way)) return;
    }

    goddess.advance_timer(context.random);
    const int slide_time = 40 * goddess.enemy_side_move / 100;
    // A punishing slide is over at its first turn. An ordinary one swings back and forth until its
    // time is up: a side move of 150 gives it 60.
    if (goddess.punishes_camping() ? turns : goddess.eactt > slide_time) {
        goddess.begin(Rest);
        run.tutorial.cue(TutorialCue::SlideEnded);
    }
}

void start_demonstration_slide(Run& run, const Context& context) {
    run.goddess.eact = SlideLeft;
    // One past the limit, as after real camping. `xstop` needs no value here, since a punishing
    // slide measures its end from kLeftCampX.
    run.goddess.playertrapt = kCampingLimit + 1;
    run.setup.play(context, Sound::MoveFoot, kScrapeGain);
}

}  // namespace pockmire
