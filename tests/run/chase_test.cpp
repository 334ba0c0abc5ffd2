/*
 * Plays short scripted chases frame by frame and checks movement, decoys, power-ups, vibration and
 * the goddess's changes of state. The fixture is itself the driver, so a test sets keys or
 * touches, lets frames pass, and reads the run directly. Most tests begin with start(), which
 * prepares a known runner. Some put pickups or chests straight into the run, so that nothing
 * depends on chance finds.
 */
#include <gtest/gtest.h>

#include "autoplay/trials.hpp"
#include "harness/run_script.hpp"

namespace pockmire {
namespace {

using enum GoddessAction;

/// A fully upgraded runner, and a goddess who has just begun to walk.
class Chase : public testing::Test, public Driver {
protected:
    pockmire::Run& start(int tier = 0) {
        start_at_tier(*this, tier, [](GlobalState& global) {
            upgrade_fully(global.progress);
            global.progress.decoys = 2;
            global.settings.tb_on = true;
        });
        // Drops the sounds made while starting, so that heard() counts only what the test brings
        // about.
        audio.played.clear();
        return run();
    }
    pockmire::Run& run() { return run_of(*this); }
    void reach(GoddessAction action) {
        play_until(*this, [&] { return run().goddess.eact == action; });
    }
    // Puts the pickup right where the runner stands and lets a frame pass, in which it is
    // collected. That frame counts when a test measures time.
    void take(PowerUpKind kind) {
        run().pickups.emplace_back(kind, Holiday::None, run().runner.at.x);
        frames();
    }
    double distance_in(int count) {
        const double from = run().runner.at.x;
        frames(count);
        return run().runner.at.x - from;
    }
};

TEST_F(Chase, WalksSprintsAndDashesAndTheFirstKeyWins) {
    const Runner& runner = start().runner;
    input.keys[Key::Right].report(true);
    EXPECT_NEAR(distance_in(1), 12, 1e-6);
    input.keys[Key::Left].report(true);
    // Right is still down and was pressed first, so Left changes nothing and Shift makes it a
    // sprint: 12 * 1.7 = 20.4.
    input.keys[Key::Shift].report(true);
    EXPECT_NEAR(distance_in(1), 20.4, 1e-6);
    for (const Key key : {Key::Left, Key::Right, Key::Shift}) input.keys[key].report(false);
    input.keys[Key::Control].report(true);
    // The dash needs no arrow: it covers 15 frames of 32.4 units, or 486, and has ended by the
    // next check.
    EXPECT_NEAR(distance_in(15), 486, 1e-6);
    // From a full 600, one frame of sprinting takes 8 and the dash 200.
    EXPECT_EQ(runner.playerstam, 600 - 8 - 200);
    EXPECT_NEAR(distance_in(3), 0, 1e-6);
}

TEST_F(Chase, AFingerThatSlidesOffAnArrowPressesNoOther) {
    start();
    press({300, 1000});
    EXPECT_GT(distance_in(1), 0);
    point({100, 1000});
    // The touch belongs to the arrow it began on: off it, the runner stops, and the new place
    // starts nothing.
    EXPECT_NEAR(distance_in(2), 0, 1e-6);
}

TEST_F(Chase, OneDecoyAtATimeDrawsHerAwayAndIsSavedAsSpent) {
    start();
    tap(Key::Space);
    tap(Key::Space);
    // The second tap came while the first decoy was still out, so only one of the two is spent.
    EXPECT_EQ(saved().decoys, 1);
    // Her target now lies 3 * 32.4 = 97.2 units ahead of the runner.
    EXPECT_NEAR(enemy_target(run()), run().runner.at.x + 3 * 32.4, 1e-6);
    EXPECT_TRUE(until([&] { return !run().decoy; }, 200));
}

TEST_F(Chase, AnInvulnerableDecoyGlowsBlackUntilItsFirstStep) {
    start_at_tier(*this, 0, [](GlobalState& global) {
        global.progress.indecoys = 1;
        global.progress.player_decoy = DecoyKind::Invulnerable;
    });
    // Gathers the tints of all the glows drawn this frame, so the checks also see how many there
    // are.
    const auto glow = [&] {
        std::vector<Colour> tints;
        for (const auto& drawn : look().sprites) {
            if (drawn.sprite == Sprite::atomic) tints.push_back(drawn.style.tint);
        }
        return tints;
    };
    input.keys[Key::Space].report(true);
    frames();
    EXPECT_EQ(glow(), std::vector{kBlack});
    input.keys[Key::Space].report(false);
    frames();
    // There must be exactly one glow before its tint is read, as front() of an empty list is
    // undefined.
    ASSERT_EQ(glow().size(), 1U);
    EXPECT_NE(glow().front(), kBlack);
}

TEST_F(Chase, AStompVibratesAPhoneButNoTabletOrUnknownDevice) {
    using enum DeviceKind;
    const std::tuple<PlatformCode, DeviceKind, bool> devices[] = {
        {PlatformCode::Android, Unidentified, true},
        {PlatformCode::Android, Tablet, true},
        {PlatformCode::IOS, Phone, true},
        {PlatformCode::IOS, SharpPhone, true},
        {PlatformCode::IOS, Unidentified, false},
        {PlatformCode::IOS, Tablet, false},
        {PlatformCode::IOS, SharpTablet, false},
    };
    for (const auto& [code, device, vibrates] : devices) {
        system.about.code = code;
        system.about.device = device;
        // The setting is switched on in every case, so silence can only come from the device.
        start_at_tier(*this, 0, [](GlobalState& global) { global.settings.gp_vib = true; });
        system.vibrations.clear();
        reach(Stomp);
        // Plays the stomp to its end, so that a second vibration within it would show up as well.
        play_until(*this, [&] { return run().goddess.eact != Stomp; });
        EXPECT_EQ(system.vibrations, vibrates ? std::vector{1000} : std::vector<int>{})
            << static_cast<int>(code) << " " << static_cast<int>(device);
    }
}

TEST_F(Chase, AShieldBouncesHerAndLasts500Frames) {
    start();
    take(PowerUpKind::Shield);
    // The shield must still run after 499 frames and be gone after one more.
    frames(499);
    EXPECT_TRUE(run().alive());
    EXPECT_GT(heard(Sound::Atomic), 0);
    EXPECT_TRUE(run().powers.powershield.running());
    frames();
    EXPECT_FALSE(run().powers.powershield.running());
}

TEST_F(Chase, DoublePointsDoubleChestsAndWhatAFullStockPays) {
    start();
    take(PowerUpKind::DoublePoints);
    run().chests.emplace_back(chest_kinds().back(), run().runner.at);
    // The chest lies where the runner stands and pays 200 with the doubling.
    frames(2);
    EXPECT_EQ(run().score.pointchest, 200);
    // At 98 the stock is full: the pickup adds no totem but 500 points, from 200 to 700.
    global().progress.totems = 98;
    take(PowerUpKind::Totem);
    EXPECT_EQ(global().progress.totems, 98);
    EXPECT_EQ(run().score.pointchest, 700);
}

TEST_F(Chase, SlideDustEndsWithItsAnimation) {
    start().effects.raise_dust(run().goddess.foot, false);
    EXPECT_TRUE(sees(Sprite::dust));
    EXPECT_TRUE(until([&] { return !sees(Sprite::dust); }, 40));
}

TEST_F(Chase, ATimeSkipTakenInAGrowthFlashWaitsForTheNextLift) {
    const Goddess& goddess = start(1).goddess;
    take(PowerUpKind::TimeSkip);
    for (const GoddessAction flash : {GrowthFlashRise, GrowthFlashFade}) {
        reach(flash);
        take(PowerUpKind::TimeSkip);
        // The skip must not break off the flash; it is only added to those waiting.
        EXPECT_EQ(goddess.eact, flash);
    }
    frames(35);
    EXPECT_DOUBLE_EQ(goddess.foot.scale.x, 2);
    EXPECT_EQ(heard(Sound::MegaBattle), 1);
    // Three were taken and the lift used one, so two are left.
    EXPECT_EQ(goddess.timeskip, 2);
}

TEST_F(Chase, ATimeSkipAtTheTopTierLeavesNoWhiteScreen) {
    const Goddess& goddess = start(12).goddess;
    take(PowerUpKind::TimeSkip);
    reach(Lift);
    // The white-out is set in full as the lift begins, and at the top tier it must be gone one
    // frame later.
    EXPECT_EQ(goddess.tseactt, kWhiteOutFrames);
    frames();
    EXPECT_EQ(goddess.tseactt, 0);
    EXPECT_EQ(goddess.enemy_bt, 12);
}

}  // namespace
}  // namespace pockmire
