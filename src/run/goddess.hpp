#pragma once

#include "engine/instance.hpp"
#include "ui/context.hpp"

namespace pockmire {

struct Run;

enum class GoddessAction {
    Offer = -1,  // waits for the answer to the time-skip offer
    Entry,
    WalkLeft,
    WalkRight,
    Pursue,
    Raise,
    Stomp,
    SlideLeft,
    SlideRight,
    Rest,
    Lift,
    GrowthFlashRise,
    GrowthFlashFade,
    BounceRise,
    BounceFall,
    TimeSkipFlash,
};

/// A flash makes the screen white in so many frames.
inline constexpr int kWhiteOutFrames = 20;
/// After so many frames outside the middle band, slides sweep the stage to its edge.
inline constexpr int kCampingLimit = 320;

struct Goddess {
    explicit Goddess(const Item& item);

    Instance foot;
    GoddessAction eact = GoddessAction::Entry;
    int eactt = 0;         // the action's timer, in tenths; it gains 1 to 3 a frame
    int growth_flash = 0;  // these two in kWhiteOutFrames-ths of white
    int tseactt = 0;       // the time-skip flash

    double enemy_spup = 0;  // added to her walking and pursuing speeds
    int playertrapt = 0;    // frames in a row that the runner has spent outside the middle band
    double xstop = 0;       // where she last landed
    double enemy_side_speed = 10;
    int enemy_side_move = 100;  // how far a slide goes to each side of `xstop`

    int enemy_bt = 0;       // growth tier, 0 to 12
    int shown_tier = 0;     // the tier whose size she has; it follows while the screen is white
    int starttimeskip = 0;  // the tier bought at the start, until she has jumped to it
    int timeskip = 0;       // time skips picked up and not yet spent

    [[nodiscard]] bool punishes_camping() const { return playertrapt > kCampingLimit; }
    void advance_timer(Random& random) { eactt += random.choose({1, 2, 3}); }
    /// Changes to the action with a fresh timer.
    void begin(GoddessAction action) {
        eact = action;
        eactt = 0;
    }
    void start_time_skip_flash();
};

/// She quickens as the run goes on, and keeps count of the runner's camping.
void build_pressure(Run& run);
void step_goddess(Run& run, Context& context);

}  // namespace pockmire
