/*
 * Drives a run to a wanted state by stepping frames until a condition holds. Everything goes
 * through play_until(), which turns a wait that fails into an exception, and through run_of(),
 * which finds the run in the driver's current room. A script therefore stops at the step that went
 * wrong instead of playing on in the wrong place.
 */
#include "harness/run_script.hpp"

#include <stdexcept>

#include "run/control.hpp"

namespace pockmire {

Run& run_of(Driver& driver) {
    auto* control = driver.room<Control>();
    if (control == nullptr) throw std::runtime_error("no run is under way");
    return control->run();
}

void play_until(Driver& driver, const std::function<bool()>& done) {
    if (!driver.until(done)) throw std::runtime_error("the run never got there");
}

void start_landed(Driver& driver, const Driver::Setup& setup) {
    driver.start_run(setup);
    play_until(driver, [&] { return run_of(driver).runner.landed(); });
}

void start_at_tier(Driver& driver, int tier, const Driver::Setup& setup) {
    start_landed(driver, [&](GlobalState& global) {
        // The caller's setup goes first, so the tier given here wins over any that it sets.
        if (setup) setup(global);
        global.progress.timeskip = tier;
    });
    if (tier > 0) driver.click(kSmallDialog.first.centre());
    const Goddess& goddess = run_of(driver).goddess;
    play_until(driver, [&] {
        return goddess.eact == GoddessAction::WalkLeft || goddess.eact == GoddessAction::WalkRight;
    });
}

void get_crushed(Driver& driver) {
    constexpr double kSole = 110;  // from the foot's origin, at scale 1
    Run& run = run_of(driver);
    Instance& foot = run.goddess.foot;
    play_until(driver, [&] {
        if (run.alive() && run.goddess.eact == GoddessAction::Stomp) {
            // Both are moved at every check while she stomps, so neither drifts away. At a foot
            // scale of 1.5 the runner stands 110 * 1.5 = 165 to the right of the foot's origin.
            foot.at.x = kFootStart.x;
            run.runner.at.x = foot.at.x + kSole * foot.scale.x;
        }
        return !run.alive();
    });
}

void await(Driver& driver, DeathPhase phase) {
    play_until(driver, [&] { return run_of(driver).death == phase; });
}

void follow_tutorial(Driver& driver) {
    const Run& run = run_of(driver);
    const auto arrow = run.tutorial.shows_lesson() ? std::nullopt : tutorial_arrow(run);
    int way = 0;
    if (arrow) {
        const auto& mark = run.tutorial.beat().mark;
        // A mark on the beat gives the way itself. Otherwise the arrow's side decides: an arrow at
        // 300 and a runner at 500 give -1, to the left.
        way = mark ? mark->way : (*arrow < run.runner.at.x ? -1 : 1);
    }
    // Both keys are reported on every call, so a turn lets go of the other key, and a way of 0
    // lets go of both.
    driver.input.keys[Key::Left].report(way < 0);
    driver.input.keys[Key::Right].report(way > 0);
    if (run.tutorial.shows_lesson()) {
        driver.click(kWideDialog.single.centre());
    } else {
        driver.frames();
    }
}

}  // namespace pockmire
