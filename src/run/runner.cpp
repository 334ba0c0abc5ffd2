/*
 * Turns one frame of input into the runner's gait, stamina, picture and position. step_runner
 * settles the gait before anything moves, since stride, picture speed and after-images depend on
 * it, and then tries a step to either side. A step that would meet a wall or the goddess's foot is
 * dropped whole, though he still turns and runs on the spot.
 */
#include "run/runner.hpp"

#include "engine/collision.hpp"
#include "run/run.hpp"

namespace pockmire {
namespace {

struct Pace {
    double speed;  // times the walking speed
    double image_speed;
};

constexpr Pace kPaces[] = {{1, 0.25}, {1.7, 0.28}, {2.7, 0.3}};  // by Gait
constexpr double kFallingImageSpeed = 0.2;
constexpr double kIdleImageSpeed = 0.15;
constexpr int kDashFrames = 15;
constexpr int kSprintCost = 8;  // a frame

// Reaching 0 exhausts him. From one full segment, 100, twelve sprint frames at 8 leave 4; the
// thirteenth is clamped to 0 and sets `rstamplayer`. At 2 a frame he then needs 50 walking frames
// to sprint again.
void spend_stamina(Runner& runner, int cost) {
    runner.playerstam = std::max(0, runner.playerstam - cost);
    if (runner.playerstam == 0) runner.rstamplayer = true;
}

void recover_stamina(Runner& runner, const RunStats& stats) {
    runner.playerstam = std::min(runner.playerstam + stats.playerrecovery, stats.full_stamina());
    if (runner.playerstam >= kStaminaSegment) runner.rstamplayer = false;
}

void choose_gait(Run& run, const RunnerInput& input) {
    Runner& runner = run.runner;
    if (runner.gait == Gait::Dash) {
        // The frame that starts a dash leaves the count at 0, the next fourteen raise it to 14,
        // and the one after that falls through to choose a new gait. A dash therefore lasts 15
        // steps and can't be cut short.
        if (++runner.dodgeimg < kDashFrames) return;
        ++runner.dashes_ended;
    }
    if (input.dash && runner.can_dash() && !run.tutorial.active()) {
        runner.gait = Gait::Dash;
        runner.dodgeimg = 0;
        runner.image_index = 0;
        spend_stamina(runner, kDashCost);
    } else if (input.sprint && !runner.rstamplayer && run.tutorial.allows_sprint()) {
        runner.gait = Gait::Sprint;
    } else {
        runner.gait = Gait::Walk;
        recover_stamina(runner, run.setup.stats);
    }
}

bool blocked(const Run& run, const Box& box) {
    return box.left < kStageView.left || box.right > kStageView.right || overlaps(run.goddess.foot, box);
}

void take_step(Run& run, int way) {
    Runner& runner = run.runner;
    runner.hmove = way;
    runner.scale.x = way * plshsz;
    runner.sprite = run.setup.skin->running;
    runner.image_speed = kPaces[index_of(runner.gait)].image_speed;

    // At the default speed of 7 a walk covers 7 units a frame, a sprint 11.9 and a dash 18.9.
    const Vec2 step{way * stride(run.setup.stats, runner.gait), 0};
    if (!blocked(run, runner.box().moved(step))) {
        if (runner.gait == Gait::Dash) run.effects.leave_after_image(runner);
        runner.at = runner.at + step;
    }
    // The tutorial hears of the attempt even when the way was blocked.
    run.tutorial.runner_stepped(way, runner.at.x - run.goddess.foot.at.x);
}

// A dash ignores the direction input and keeps to the way he faces. Otherwise a key loses to an
// opposite `hmove`, which take_step has set for the earlier key; touch has no such rule.
bool heads(const Run& run, const RunnerInput& input, int way) {
    if (run.runner.gait == Gait::Dash) return run.runner.facing() == way;
    const bool key = way < 0 ? input.key_left : input.key_right;
    const bool touch = way < 0 ? input.touch_left : input.touch_right;
    return ((key && run.runner.hmove != -way) || touch) && run.tutorial.allows_walking();
}

}  // namespace

Runner::Runner(const RunSetup& setup)
    : Instance{.sprite = setup.skin->running,
               .at = kRunnerStart,
               .scale = plshsz,
               .image_speed = kFallingImageSpeed},
      playerstam(setup.stats.full_stamina()) {}

double stride(const RunStats& stats, Gait gait) {
    return kPaces[index_of(gait)].speed * stats.stvel;
}

void fall(Runner& runner, const RunStats& stats) {
    // There is no clamp at the floor, so he may pass kStandingY by less than one such step: at 3.5
    // a frame the 156 units take 45 frames.
    runner.at.y += stride(stats, Gait::Walk) / 2;
}

void step_runner(Run& run, Context& context, const RunnerInput& input) {
    Runner& runner = run.runner;
    // Forgets the direction once its key is up, so that the other key can take over in heads().
    if (!(runner.hmove < 0 ? input.key_left : input.key_right)) runner.hmove = 0;
    choose_gait(run, input);
    if (input.throw_decoy) throw_decoy(run, context);

    runner.sprite = run.setup.skin->sprite;
    runner.image_speed = kIdleImageSpeed;
    // Right is tried before left: of two keys pressed in the same frame, right sets `hmove` and
    // shuts out left.
    for (const int way : {1, -1}) {
        if (heads(run, input, way)) take_step(run, way);
    }
    if (runner.gait == Gait::Sprint) spend_stamina(runner, kSprintCost);
}

}  // namespace pockmire
