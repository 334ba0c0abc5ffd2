/*
 * Moves the goddess's foot, one action per frame. step_goddess calls the function for the current
 * `eact`, and that function decides when the next action starts: in she comes, walks, pursues,
 * raises, stomps, rests, lifts and walks again. Growth can cut in where a lift or a bounce ends.
 * The actions share the timer `eactt`, so one that counts relies on it having been reset before.
 */
#include "run/goddess.hpp"

#include "run/crush.hpp"
#include "run/growth.hpp"
#include "run/run.hpp"
#include "run/stomp.hpp"

namespace pockmire {
namespace {

using enum GoddessAction;

// Smaller y is higher up: the raised foot is 200 units above the walking height.
constexpr double kWalkingY = 1132;
constexpr double kRaisedY = 932;
constexpr double kHalfRaisedY = 1032;
constexpr double kLastAimY = 1432;  // below this a stomp no longer follows its target
constexpr double kLeftTurnX = 864;
constexpr double kRightTurnX = 2256;
constexpr double kFullTilt = 25;
constexpr double kWalkingTilt = 10;
constexpr double kSwishGain = 0.2;

// Values of `eactt`.
constexpr int kWalkTime = 40;
constexpr int kPursuitTime = 80;
constexpr int kRestTime = 40;

/// -1 or 1 towards her target, 0 while it is within her reach.
int way_to_target(const Run& run) {
    // Her reach may differ on the two sides. With the foot at 1000 and emaxr at 50, a target at
    // 1060 gives 1, while one at exactly 1050 counts as reached.
    const double x = run.goddess.foot.at.x;
    if (x + run.setup.footwear.emaxr < enemy_target(run)) return 1;
    return x - run.setup.footwear.emaxl > enemy_target(run) ? -1 : 0;
}

void follow_target(Run& run, double speed) {
    // Her gain in speed is added to whatever the action asks for, and within reach she does not
    // move at all.
    run.goddess.foot.at.x += way_to_target(run) * (speed + run.goddess.enemy_spup);
}

/// Keeps the angle on whole tenths, so that an upright foot is never a rounding error above 0.
void tilt(Instance& foot, double degrees) {
    foot.image_angle = std::round((foot.image_angle + degrees) * 10) / 10;
}

void start_walking(Run& run, Random& random) {
    // The tutorial can fix the direction. This leaves `eactt` alone; neither enter nor lift
    // advances it, so walk goes on from the value they began with.
    run.goddess.eact = run.tutorial.beat().walk.value_or(random.choose({WalkLeft, WalkRight}));
}

void enter(Run& run, Context& context) {
    Instance& foot = run.goddess.foot;
    // True only until the foot has sunk below its starting height, which keeps the sound to the
    // beginning.
    if (foot.at.y <= kFootStart.y) run.setup.play(context, Sound::fastMoveFoot, kSwishGain);
    if (foot.at.y < kWalkingY) {
        foot.at.y += 15;
    } else {
        start_walking(run, context.random);
    }
    if (foot.image_angle > 0) tilt(foot, -0.5);
}

void walk(Run& run, Context& context) {
    Goddess& goddess = run.goddess;
    Instance& foot = goddess.foot;
    const bool left = goddess.eact == WalkLeft;
    const int way = left ? -1 : 1;
    // At the turning point she spends one frame on changing direction and does not move in it.
    if (left ? foot.at.x > kLeftTurnX : foot.at.x < kRightTurnX) {
        foot.at.x += way * (10 + goddess.enemy_spup);
    } else {
        goddess.eact = left ? WalkRight : WalkLeft;
    }
    // Walking left tilts the foot towards 10, walking right towards -10. From upright that takes
    // 50 frames, and after a turn the lean swings back through 0.
    if (-way * foot.image_angle < kWalkingTilt) tilt(foot, -way * 0.2);

    // The timer gains 1 to 3 a frame, so passing kWalkTime takes between 14 and 41 frames.
    goddess.advance_timer(context.random);
    if (goddess.eactt > kWalkTime / 2) run.tutorial.cue(TutorialCue::WalkedAWhile);
    if (goddess.eactt > kWalkTime) goddess.begin(Pursue);
}

void pursue(Run& run, Context& context) {
    Goddess& goddess = run.goddess;
    goddess.advance_timer(context.random);
    if (way_to_target(run) != 0) {
        follow_target(run, 15);
    } else {
        // Reaching the target ends the waiting at once: the timer jumps past its limit, and from
        // this frame on a one in two chance decides each frame whether she goes on to the stomp.
        goddess.eactt = kPursuitTime + 1;
        run.setup.play(context, Sound::fastMoveFoot, kSwishGain);
    }
    if (goddess.eactt <= kPursuitTime || !context.random.chance(1, 2)) return;
    // Resets the timer for both outcomes. If the target is out of reach when time is up, the
    // pursuit simply starts over.
    goddess.eactt = 0;
    if (way_to_target(run) != 0) return;

    goddess.eact = Raise;
    // The warning of a stomp is as loud for every goddess: no divider.
    context.platform.audio.play(Sound::fastMoveFoot, kSwishGain * context.global.settings.svol);
    if (run.alive()) run.voice.say_stomp_line(context);
}

void raise(Run& run, Context& context) {
    Instance& foot = run.goddess.foot;
    // From 1132 this takes 14 steps and ends at 922, a little above kRaisedY, since the height is
    // tested before the move.
    if (foot.at.y > kRaisedY) {
        foot.at.y -= 15;
        if (foot.at.y < kHalfRaisedY) run.tutorial.cue(TutorialCue::FootRaised);
    } else {
        run.goddess.eact = Stomp;
        run.setup.play(context, Sound::preStomp, 0.3);
    }
    if (foot.image_angle < kFullTilt) tilt(foot, 0.5);
}

void stomp(Run& run, Context& context) {
    Instance& foot = run.goddess.foot;
    if (foot.image_angle > 0) tilt(foot, -1);
    // Tested before the move, so landing comes one frame after the foot has reached the floor, and
    // it may by then be up to 40 units below it.
    if (foot.at.y >= kFloorY) return land(run, context);
    foot.at.y += 40;
    if (foot.at.y < kLastAimY) follow_target(run, 10);
}

void rest(Run& run, Context& context) {
    Goddess& goddess = run.goddess;
    // The rest begins to count only when the shaking is over.
    if (run.shake.running()) return;
    goddess.advance_timer(context.random);
    if (goddess.eactt <= kRestTime) return;
    // When the tutorial takes the cue she rests once more, with a fresh timer.
    if (run.tutorial.cue(TutorialCue::RestEnded)) return goddess.begin(Rest);

    // Comes before the calls below, so that it cannot overwrite an action that one of them sets.
    goddess.begin(Lift);
    crush_chests(run, context);
    run.setup.play(context, Sound::fastMoveFoot, kSwishGain);
    if (run.alive()) run.voice.say_escape_line(context);
}

void lift(Run& run, Context& context) {
    Goddess& goddess = run.goddess;
    if (goddess.foot.at.y > kWalkingY) {
        goddess.foot.at.y -= 10;
        if (run.alive()) follow_target(run, 10);
        return;
    }
    // Walking is only the default. giantess_getbig may replace it with the growth flash, so it has
    // to run after this line.
    start_walking(run, context.random);
    run.tutorial.cue(TutorialCue::LiftEnded);
    // Must precede the growth, which asks whether the runner is still alive.
    if (run.death == DeathPhase::AwaitLift) end_life(run, context);
    if (run.alive()) giantess_getbig(run, context);
    // A time-skip flash hands its white screen on to the growth flash, if one follows.
    if (goddess.eact != GrowthFlashRise) goddess.tseactt = 0;
}

void bounce_up(Goddess& goddess) {
    if (goddess.foot.at.y > kRaisedY) {
        goddess.foot.at = goddess.foot.at + Vec2{-10, -50};
    } else {
        goddess.eact = BounceFall;
    }
}

void bounce_down(Run& run, Context& context) {
    Instance& foot = run.goddess.foot;
    if (foot.at.y < kWalkingY - 1) {
        foot.at = foot.at + Vec2{5, 10};
        return;
    }
    start_walking(run, context.random);
    if (run.alive()) giantess_getbig(run, context);
}

void skip_time(Goddess& goddess) {
    if (goddess.tseactt < kWhiteOutFrames) {
        ++goddess.tseactt;
        return;
    }
    goddess.eact = Lift;
    // The foot changes place while the screen is white. At exactly kWalkingY the lift has nothing
    // left to raise, so on the next frame it goes straight to its end, where a time skip can be
    // spent.
    goddess.foot.at.y = kWalkingY;
    goddess.foot.image_angle = 0;
}

}  // namespace

Goddess::Goddess(const Item& item)
    : foot{.sprite = Sprite::boot,
           .at = kFootStart,
           .image_angle = kFullTilt,
           .image_index = static_cast<double>(item.index)} {}

void Goddess::start_time_skip_flash() {
    begin(TimeSkipFlash);
    tseactt = 0;
}

void build_pressure(Run& run) {
    if (run.tutorial.active()) return;
    Goddess& goddess = run.goddess;
    const double x = run.runner.at.x;
    // Adds one unit of speed per 1000 frames.
    goddess.enemy_spup += 0.001;
    // The edges of the band count as outside. A single frame inside clears the count.
    goddess.playertrapt = x > kMiddleBandLeft && x < kMiddleBandRight ? 0 : goddess.playertrapt + 1;
}

void step_goddess(Run& run, Context& context) {
    // Holds everything, timers included.
    if (run.tutorial.holds_goddess()) return;
    switch (run.goddess.eact) {
        // Nothing here leaves this action; the answer to the offer has to change `eact`.
        case Offer: break;
        case Entry: enter(run, context); break;
        case WalkLeft:
        case WalkRight: walk(run, context); break;
        case Pursue: pursue(run, context); break;
        case Raise: raise(run, context); break;
        case Stomp: stomp(run, context); break;
        case SlideLeft:
        case SlideRight: slide(run, context); break;
        case Rest: rest(run, context); break;
        case Lift: lift(run, context); break;
        case GrowthFlashRise: raise_growth_flash(run.goddess); break;
        case GrowthFlashFade:
            // The fade reports its end once she is clear, and only then does she walk.
            if (fade_growth_flash(run, context)) start_walking(run, context.random);
            break;
        case BounceRise: bounce_up(run.goddess); break;
        case BounceFall: bounce_down(run, context); break;
        case TimeSkipFlash: skip_time(run.goddess); break;
    }
}

}  // namespace pockmire
