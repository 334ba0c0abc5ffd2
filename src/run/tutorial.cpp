/*
 * Plays the guided first run from a table of beats, one for each step in order. Reports of what
 * happened go to cue(), which moves one step on only if the current beat waits for that report and
 * otherwise drops it. The queries read the same beat or compare the step with others, so the order
 * of the steps carries meaning. Abandoning swaps the beat for the last row, which holds and forces
 * nothing, but leaves the step itself where it was.
 */
#include "run/tutorial.hpp"

#include "run/run.hpp"
#include "run/stomp.hpp"

namespace pockmire {
namespace {

using enum TutorialStep;
using enum TutorialCue;
using enum GoddessAction;

constexpr TutorialMark kBehindHeel{-200, 1};
constexpr TutorialMark kFarLeft{-400, -1};
constexpr TutorialMark kUnderFoot{-40, 1};
constexpr TutorialMark kPastToe{300, 1};
constexpr TutorialMark kFarRight{450, 1};

/// A row for each TutorialStep.
constexpr TutorialBeat kScript[] = {
    {Accept},  // WelcomeLesson
    {.until = WalkedAWhile, .walk = WalkRight},
    {Accept, kBehindHeel},  // KeepLeftLesson
    {RunnerAtMark, kBehindHeel},
    {FootRaised},
    {Accept, kFarLeft},  // SprintLesson
    {RunnerAtMark, kFarLeft},
    {.until = LiftEnded, .landing = SlideRight, .walk = WalkRight, .nudge = -1},
    {WalkedAWhile},
    {Accept, kUnderFoot},  // CornerLesson
    {RunnerAtMark, kUnderFoot},
    {FootRaised},
    {Accept, kFarLeft},  // StaminaLesson
    {RunnerAtMark, kFarLeft},
    {.until = LiftEnded, .landing = Rest, .walk = WalkLeft},
    {WalkedAWhile},
    {Accept, kPastToe},  // CrossLesson
    {RunnerAtMark, kPastToe},
    {FootRaised},
    {Accept, kFarRight},  // LastStompLesson
    {RunnerAtMark, kFarRight},
    {.until = RestEnded, .landing = SlideLeft, .nudge = 1},
    {ChestLanded},
    {Accept},  // ChestLesson
    {ChestDroppedOrTaken},
    {ChestDroppedOrTaken},
    {SlideEnded},
    {Accept},  // PunishmentLesson
    {Accept},  // PowerUpLesson
    {PowerUpTaken},
    {Accept},  // FarewellLesson
    {Never},
};
// Catches a missing or extra row, but not two swapped ones: the table is read by position alone.
static_assert(std::size(kScript) == index_of(Over) + 1);

constexpr int kBobFrames = 41;

}  // namespace

const TutorialBeat& TutorialGuide::beat() const {
    return kScript[index_of(abandoned_ ? Over : step_)];
}

// Goes at most one step a call. At Over, or once abandoned, the beat waits for Never, so no real
// event can push the step past the end of the table.
bool TutorialGuide::cue(TutorialCue cue) {
    if (beat().until != cue) return false;
    step_ = static_cast<TutorialStep>(index_of(step_) + 1);
    // The walks to the right end in a lesson with a mark, whose arrow starts from the top.
    if (step_ == KeepLeftLesson || step_ == CornerLesson) arrow_frames_ = 0;
    return true;
}

void TutorialGuide::runner_stepped(int way, double from_foot) {
    const auto& mark = beat().mark;
    // Multiplying by the way lets one comparison serve both directions. For kFarLeft, a runner
    // going left at -410 gives 410 >= 400 and has passed; at -390 not yet. A lesson may carry the
    // mark too, but its beat waits for Accept, so the cue is dropped there.
    if (mark && mark->way == way && way * from_foot >= way * mark->from_foot) cue(RunnerAtMark);
}

bool TutorialGuide::waits_for_runner() const {
    const TutorialCue until = beat().until;
    return until == RunnerAtMark || until == ChestDroppedOrTaken || until == PowerUpTaken;
}

bool TutorialGuide::holds_goddess() const {
    return shows_lesson() || waits_for_runner() || beat().until == ChestLanded;
}

bool TutorialGuide::carriage_moves() const {
    // Asks the step and not the beat, so abandoning changes nothing here. Over is the last step,
    // so the carriage also moves when there is no tutorial.
    return step_ >= WatchCarriage && step_ != ChestLesson;
}

bool TutorialGuide::keeps_chests() const {
    return step_ >= ChestLesson && step_ <= WatchPunishment && !abandoned_;
}

void TutorialGuide::bob_arrow() {
    arrow_frames_ = (arrow_frames_ + 1) % kBobFrames;
}

double TutorialGuide::tutotexy() const {
    // Rises and falls in one round: frame 0 gives 0, frame 20 gives 10 and frame 40 gives 0 again.
    return 0.5 * std::min(arrow_frames_, kBobFrames - 1 - arrow_frames_);
}

void cue_chest(Run& run, const Context& context) {
    // The first such cue leads from FetchChest to AwaitSecondChest; only the second reaches
    // WatchPunishment and starts the slide.
    if (run.tutorial.cue(ChestDroppedOrTaken) && run.tutorial.step() == WatchPunishment)
        start_demonstration_slide(run, context);
}

void accept_lesson(Run& run, Context& context) {
    run.tutorial.cue(Accept);
    if (run.tutorial.active()) return;
    run.goddess.playertrapt = 0;
    finish_tutorial(context);
}

void finish_tutorial(Context& context) {
    context.global.settings.tutorial = Tutorial::Finished;
    context.save_settings({&Settings::tutorial});
}

std::optional<double> tutorial_arrow(const Run& run) {
    // A mark is relative to her foot, so the arrow follows the foot as it moves.
    if (const auto& mark = run.tutorial.beat().mark) return run.goddess.foot.at.x + mark->from_foot;
    const TutorialStep step = run.tutorial.step();
    const bool at_chest =
        step == ChestLesson || step == FetchChest || (step == AwaitSecondChest && run.score.pointchest == 0);
    if (at_chest && !run.chests.empty()) return run.chests.front().at.x;
    if ((step == PowerUpLesson || step == FetchPowerUp) && !run.pickups.empty())
        return run.pickups.front().at.x;
    return std::nullopt;
}

}  // namespace pockmire
