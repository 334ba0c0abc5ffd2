#pragma once

#include "run/goddess.hpp"

namespace pockmire {

/// The tutorial's steps, in their order.
enum class TutorialStep {
    WelcomeLesson,
    WatchEntry,
    KeepLeftLesson,
    Approach,
    WatchFirstRaise,
    SprintLesson,
    SprintAway,
    WatchFirstStomp,
    WatchSecondWalk,
    CornerLesson,
    LeaveCorner,
    WatchSecondRaise,
    StaminaLesson,
    RunBack,
    WatchSecondStomp,
    WatchThirdWalk,
    CrossLesson,
    Cross,
    WatchThirdRaise,
    LastStompLesson,
    RunOn,
    WatchThirdStomp,
    WatchCarriage,
    ChestLesson,
    FetchChest,
    AwaitSecondChest,
    WatchPunishment,
    PunishmentLesson,
    PowerUpLesson,
    FetchPowerUp,
    FarewellLesson,
    Over,
};

/// What can end a step.
enum class TutorialCue {
    Accept,  // of a lesson's box
    WalkedAWhile,
    FootRaised,
    SlideEnded,
    RestEnded,
    LiftEnded,
    RunnerAtMark,
    ChestLanded,
    ChestDroppedOrTaken,
    PowerUpTaken,
    Never,
};

/// A spot that the runner has to pass.
struct TutorialMark {
    double from_foot;
    int way;  // -1 going left, 1 going right
};

/// What one step of the script shows, forces and waits for.
struct TutorialBeat {
    TutorialCue until = TutorialCue::Never;
    std::optional<TutorialMark> mark;
    std::optional<GoddessAction> landing;  // follows her landing, in place of the random choice
    std::optional<GoddessAction> walk;     // likewise her entry or lift
    int nudge = 0;                         // a runner in her way is pushed to this side, not crushed
};

/// The script of the guided first run. The rules ask it what is allowed and tell it what happens.
class TutorialGuide {
public:
    explicit TutorialGuide(bool on) : step_(on ? TutorialStep::WelcomeLesson : TutorialStep::Over) {}

    [[nodiscard]] TutorialStep step() const { return step_; }
    [[nodiscard]] bool active() const { return step_ != TutorialStep::Over; }
    [[nodiscard]] const TutorialBeat& beat() const;

    /// Goes on to the next step, and says so, if this is what the current one waits for.
    bool cue(TutorialCue cue);
    void runner_stepped(int way, double from_foot);
    /// The runner is crushed: the script lets go of everything, so that the run can end.
    void abandon() { abandoned_ = true; }

    [[nodiscard]] bool shows_lesson() const { return beat().until == TutorialCue::Accept; }
    [[nodiscard]] bool holds_goddess() const;
    [[nodiscard]] bool allows_walking() const { return !active() || waits_for_runner(); }
    [[nodiscard]] bool allows_sprint() const { return allows_walking() && step_ != TutorialStep::Approach; }
    [[nodiscard]] bool carriage_moves() const;
    /// Closed chests wait for the lesson that is about them.
    [[nodiscard]] bool keeps_chests() const;

    void bob_arrow();
    /// How far down the arrow has bobbed, 0 to 10.
    [[nodiscard]] double tutotexy() const;

private:
    [[nodiscard]] bool waits_for_runner() const;

    TutorialStep step_;
    bool abandoned_ = false;
    int arrow_frames_ = 0;
};

/// A chest was dropped or taken.
void cue_chest(Run& run, const Context& context);
/// Closes the lesson's box. The last one finishes the tutorial for good.
void accept_lesson(Run& run, Context& context);
/// Records that the player needs no tutorial any more.
void finish_tutorial(Context& context);

/// The x that the tutorial's arrow points at, if there is one.
std::optional<double> tutorial_arrow(const Run& run);

}  // namespace pockmire
