/*
 * Photographs runs: stages, goddesses, power-ups, stomps, illustrations, touch controls, the pause
 * window, dialogs and the tutorial. A scene makes a setup, mostly with veteran, starts a run from
 * it and plays on until a condition holds or a fixed number of frames has passed. Some steps write
 * straight into the Run to force a moment that play alone would seldom give. What run_of returns
 * belongs to the current run, so it is fetched again after a new start.
 */
#include <fmt/format.h>

#include "harness/run_script.hpp"
#include "platform/assets.hpp"
#include "run/growth.hpp"
#include "scene.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr int kGoddesses = 18;
constexpr int kStages = 6;
constexpr Vec2 kNowhere{-1, -1};

/// A seasoned player, whose record no scene beats by accident.
Driver::Setup veteran(int goddess, int stage, const Driver::Setup& more = {}) {
    // Captures by value, because the arguments are gone by the time the setup is called. A goddess
    // of 9 and a stage of 4 give shoe and chara 9, map 4 and traveler 3. more runs last, so it can
    // override what is set here.
    return [=](GlobalState& global) {
        Progress& progress = global.progress;
        progress.shoe = progress.chara = goddess;
        progress.map = stage;
        progress.traveler = stage - 1;
        progress.stvel = progress.maxstam = 5;
        progress.decoys = 12;
        progress.m1hihgchests = 99999;
        if (more) more(global);
    };
}

void all_filters(GlobalState& global) {
    global.settings.gorecensu = global.settings.vorecensu = global.settings.underwearcensu = true;
}

/// She is kept waiting until the carriage is well on its way, and then rests with the runner in her arch.
void stage_a_stomp(Driver& driver) {
    Run& run = run_of(driver);
    Goddess& goddess = run.goddess;
    // The condition also acts: each test sets eactt back to 0, which keeps her waiting until two
    // chests and the carriage are there.
    play_until(driver, [&] {
        goddess.eactt = 0;
        return run.chests.size() >= 2 && run.supplier.carriage;
    });
    goddess.foot.at = {1500, kFloorY};
    goddess.foot.image_angle = 0;
    goddess.begin(GoddessAction::Rest);
    // The second and fifth corners of the outline are the arch's back and front.
    const auto& outline = sprite_info(Sprite::boot).outlines[run.setup.goddess->index];
    // The middle of the arch is the mean of the two corners, scaled with the foot. Corners at -20
    // and 60 with a scale of 2 would give 2 * 40 / 2 = 40 and put the runner at 1540.
    const double arch = goddess.foot.scale.x * (outline[1].x + outline[4].x) / 2;
    // Below tier 2 the runner stands clear of the arch, 350 to the left of the foot's position.
    run.runner.at.x = goddess.shown_tier < 2 ? 1150 : goddess.foot.at.x + arch;
    driver.frames();
}

const Scene kStage("run-stage", [](Driver& driver, const Shoot& shoot) {
    for (int stage = 1; stage <= kStages; ++stage) {
        for (const int tier : {0, 2, 6, kTopTier}) {
            // Stages 1 to 6 get goddesses 0, 3, 6, 9, 12 and 15, each at four tiers, which makes
            // 24 pictures.
            start_at_tier(driver, tier, veteran(3 * (stage - 1), stage));
            stage_a_stomp(driver);
            shoot(fmt::format("run-stage-{}-tier-{:02}", stage, tier));
        }
    }
});

const Scene kGoddess("run-goddess", [](Driver& driver, const Shoot& shoot) {
    for (int goddess = 0; goddess < kGoddesses; ++goddess) {
        // The goddesses go round the stages: number 5 gets stage 6 and number 6 is back at stage
        // 1.
        start_at_tier(driver, 2, veteran(goddess, 1 + goddess % kStages));
        stage_a_stomp(driver);
        shoot(fmt::format("run-goddess-{:02}", goddess));
    }
});

const Scene kAction("run-action", [](Driver& driver, const Shoot& shoot) {
    driver.system.date = {2024, 10, 31, 4, 12, 0, 0};
    start_at_tier(driver, 0, veteran(0, 1, [](GlobalState& global) {
                      global.progress.player_decoy = DecoyKind::Invulnerable;
                      global.progress.indecoys = 3;
                      global.settings.gorecensu = true;
                  }));
    Run& run = run_of(driver);
    // Lays out one pickup of each kind up to EventCoin, 90 apart: kind 0 at 1250, kind 3 at 1520.
    // A kind placed after EventCoin in the enum would be left out.
    for (int kind = 0; kind <= static_cast<int>(PowerUpKind::EventCoin); ++kind)
        run.pickups.emplace_back(static_cast<PowerUpKind>(kind), Holiday::Halloween, 1250 + 90 * kind);
    driver.frames();
    shoot("run-action-loot");
    // Held through the wait and both taps, 24 + 2 + 2 frames, and let go after the picture. The
    // input belongs to the driver and outlives a launch, so a key left down would carry over into
    // the next one.
    driver.input.keys[Key::Right].report(true);
    driver.frames(24);
    for (const Key key : {Key::Space, Key::Control}) driver.tap(key);
    shoot("run-action-powers");
    driver.input.keys[Key::Right].report(false);

    start_at_tier(driver, 1, veteran(1, 2, all_filters));
    get_crushed(driver);
    driver.frames(11);
    shoot("run-action-crushed-filtered");
    start_at_tier(driver, 0, veteran(2, 5));
    get_crushed(driver);
    driver.frames(11);
    shoot("run-action-stomp");
    // A runner who is alive to see it, kept out of the heel's way.
    start_at_tier(driver, 0, veteran(2, 5));
    play_until(driver, [&] {
        Run& sliding = run_of(driver);
        const double foot = sliding.goddess.foot.at.x;
        // While she stomps, each test moves the runner 400 away from the foot, to the right of one
        // that is left of 1500 and otherwise to the left: a foot at 1200 gives 1600, one at 1700
        // gives 1300. The wait ends when the first dust appears.
        if (sliding.goddess.eact == GoddessAction::Stomp)
            sliding.runner.at.x = foot + (foot < 1500 ? 400 : -400);
        return !sliding.effects.dusts.empty();
    });
    driver.frames(5);
    shoot("run-action-slide");
});

void show_illustration(Driver& driver, const Shoot& shoot, const std::string& name,
                       const Driver::Setup& setup) {
    start_at_tier(driver, 2, setup);
    get_crushed(driver);
    // A reference into the run, so the conditions below see the step change as frames pass. Scroll
    // has to be awaited before Outro, or the first picture would come too late.
    const Illustration& scene = run_of(driver).illustration;
    play_until(driver, [&] { return scene.cgaction == IllustrationStep::Scroll; });
    shoot(name + "-top");
    play_until(driver, [&] { return scene.cgaction == IllustrationStep::Outro; });
    shoot(name + "-end");
}

const Scene kIllustration("run-illustration", [](Driver& driver, const Shoot& shoot) {
    for (int goddess = 0; goddess < kGoddesses; ++goddess) {
        show_illustration(driver, shoot, fmt::format("run-illustration-{:02}", goddess),
                          veteran(goddess, 1 + goddess % kStages));
    }
});

const Scene kFiltered("run-filtered", [](Driver& driver, const Shoot& shoot) {
    for (const int goddess : {1, 3, 6, 16, 17}) {
        show_illustration(driver, shoot, fmt::format("run-filtered-{:02}", goddess),
                          veteran(goddess, 1, all_filters));
    }
});

const Scene kTouch("run-touch", [](Driver& driver, const Shoot& shoot) {
    for (const MobileMovement movement : {MobileMovement::DPad, MobileMovement::Joystick}) {
        start_at_tier(driver, 0, veteran(0, 1, [&](GlobalState& global) {
                          global.settings.tb_on = true;
                          global.settings.mobile_movement = movement;
                      }));
        driver.press({290, 950});
        // The first finger is still down, so this drags it 70 to the right and 20 up. The press
        // after it is a second finger.
        driver.point({360, 930});
        driver.press({1800, 960}, 1);
        driver.frames(20);
        shoot(movement == MobileMovement::DPad ? "run-touch-arrows" : "run-touch-joystick");
        driver.release();
        driver.release(1);
    }
});

const Scene kPause("run-pause", [](Driver& driver, const Shoot& shoot) {
    // For the menu picture the click lands outside the screen and leaves the pause menu as it is.
    // Each entry gets a new run, so no window has to be closed again.
    const std::pair<const char*, Vec2> windows[] = {
        {"information", {1150, 550}}, {"settings", {830, 715}}, {"leave", {1090, 715}}, {"menu", kNowhere}};
    for (const auto& [name, button] : windows) {
        start_at_tier(driver, 0, veteran(0, 1));
        driver.tap(Key::Escape);
        driver.frames(5);
        driver.click(button);
        driver.point(kNowhere);
        shoot(fmt::format("run-pause-{}", name));
    }
});

const Scene kDialog("run-dialog", [](Driver& driver, const Shoot& shoot) {
    // Takes the pointer away after the click, so that the next window isn't photographed with a
    // button lit.
    const auto answer = [&](const Box& button) {
        driver.click(button.centre());
        driver.point(kNowhere);
    };
    driver.system.date = {2024, 10, 31, 4, 12, 0, 0};
    start_landed(driver, [](GlobalState& global) { global.progress.timeskip = global.progress.totems = 3; });
    shoot("run-dialog-time-skips");
    answer(kSmallDialog.first);
    // One run passes through all of these windows, so their order is fixed. The score goes in
    // before she strikes, because the share window comes after the death.
    run_of(driver).score.pointchest = 128;
    get_crushed(driver);
    await(driver, DeathPhase::ReviveOffer);
    shoot("run-dialog-revive");
    answer(kSmallDialog.second);
    shoot("run-dialog-share");
    answer(kWideDialog.first);
    driver.frames(30);
    shoot("run-dialog-share-busy");
    driver.frames(180);
    shoot("run-dialog-share-failed");
    answer(kWideDialog.second);
    await(driver, DeathPhase::GameOverScreen);
    driver.frames(35);
    shoot("run-dialog-game-over");
});

const Scene kLesson("run-lesson", [](Driver& driver, const Shoot& shoot) {
    constexpr int kMostMoves = 5000;
    start_landed(driver, [](GlobalState& global) { global.settings.tutorial = Tutorial::Start; });
    const TutorialGuide& guide = run_of(driver).tutorial;
    int lesson = 0;
    // Ends when the guide is no longer active. The limit keeps a tutorial that gets stuck from
    // looping for ever.
    for (int move = 0; move < kMostMoves && guide.active(); ++move) {
        if (guide.shows_lesson()) {
            driver.point(kNowhere);
            shoot(fmt::format("run-lesson-{:02}", ++lesson));
        }
        follow_tutorial(driver);
    }
});

}  // namespace
}  // namespace pockmire
