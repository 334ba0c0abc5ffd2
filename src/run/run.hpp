#pragma once

#include "run/carriage.hpp"
#include "run/death.hpp"
#include "run/decoy.hpp"
#include "run/effects.hpp"
#include "run/goddess.hpp"
#include "run/illustration.hpp"
#include "run/loot.hpp"
#include "run/powers.hpp"
#include "run/runner.hpp"
#include "run/setup.hpp"
#include "run/shake.hpp"
#include "run/tutorial.hpp"
#include "run/voices.hpp"
#include "ui/gamepad.hpp"

namespace pockmire {

/// A second of this clock is 30 frames, whatever the frame rate.
struct RunClock {
    int frames = 0;

    [[nodiscard]] int tmin() const { return frames / 30 / 60; }
    [[nodiscard]] int tsec() const { return frames / 30 % 60; }
};

struct RunScore {
    Amount pointchest = 0;      // chests of the whole run
    Amount paidpointchest = 0;  // those that the next crush will pay out
    Amount pointholiday = 0;    // the same for event coins
    Amount paidpointholiday = 0;
    bool highscoreupdate = false;  // a crush of this run set a new best

    // Reported with a shared record.
    int used_decoys = 0;
    int used_totems = 0;
    int used_timeskips = 0;
};

/// All that the rules of one run work on. A plain value: a copy can be played on by itself.
struct Run {
    explicit Run(const Context& context);

    RunSetup setup;
    TutorialGuide tutorial;
    RunClock clock;
    RunScore score;

    Goddess goddess;
    GoddessVoice voice;
    ScreenShake shake;
    Runner runner;
    std::optional<ThrownDecoy> decoy;
    Powers powers;

    Supplier supplier;
    std::vector<SupplyChest> chests;  // these two oldest first
    std::vector<PickUp> pickups;
    StageEffects effects;

    DeathPhase death = DeathPhase::Alive;
    int deathalp = 0;  // the red flash, in kDeathFlashFrames-ths
    Illustration illustration;

    PadState pad;

    [[nodiscard]] bool alive() const { return death == DeathPhase::Alive; }
};

/// One frame of the chase alone: the decoy, the powers, the runner and the goddess.
void step_chase(Run& run, Context& context, const RunnerInput& input);
/// One frame of everything on the stage, once the runner has landed and while nothing holds the run.
void step_play(Run& run, Context& context, const RunnerInput& input);
/// Advances every animation that isn't frozen by a dialog.
void animate(Run& run);
/// Ends the run, and with it the pad's rumble, and goes through the load room to `room`.
void leave_run(const Run& run, Context& context, RoomId room);

}  // namespace pockmire
