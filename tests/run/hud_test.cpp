/*
 * Checks what the screen shows during a live run: touch buttons, stamina bar, clock, rising gains
 * and the icons of active powers. Each test starts a fully upgraded runner at tier 0, changes the
 * run directly or by input, and searches the shapes, texts or sprites that `look` returns. Several
 * tests set a value and look without playing a frame, so the drawing has to follow the present
 * state of the run.
 */
#include <gtest/gtest.h>

#include "autoplay/trials.hpp"
#include "harness/run_script.hpp"

namespace pockmire {
namespace {

/// What is drawn over and on the stage while the runner lives.
class Hud : public testing::Test, public Driver {
protected:
    pockmire::Run& start(const Driver::Setup& setup = {}) {
        start_at_tier(*this, 0, [&](GlobalState& global) {
            upgrade_fully(global.progress);
            global.progress.decoys = 3;
            if (setup) setup(global);
        });
        return run_of(*this);
    }
    void take(PowerUpKind kind) {
        // The pickup appears at the runner's own x, so the single frame that follows is enough for
        // him to take it.
        run_of(*this).pickups.emplace_back(kind, Holiday::None, run_of(*this).runner.at.x);
        frames();
    }
    bool shows(std::string_view text) {
        return std::ranges::any_of(look().texts, [&](const auto& drawn) { return drawn.text == text; });
    }
    /// Whether a disc of that radius is drawn around that point.
    bool disc(Vec2 centre, double radius) {
        const Box box = Box::around(centre, radius, radius);
        return std::ranges::any_of(look().shapes, [&](const auto& shape) {
            // Compares the left, top and right edges exactly and leaves the bottom out, so a shape
            // with these three edges counts as the disc.
            return shape.bounds.left == box.left && shape.bounds.top == box.top &&
                   shape.bounds.right == box.right;
        });
    }
};

TEST_F(Hud, InJoystickModeTheActionButtonsComeWithTheJoystick) {
    start([](GlobalState& global) {
        global.settings.tb_on = true;
        global.settings.mobile_movement = MobileMovement::Joystick;
    });
    EXPECT_FALSE(disc({1800, 960}, 100));
    // The joystick appears where the finger comes down, and the action buttons stay only as long
    // as it is held.
    press({500, 800});
    EXPECT_TRUE(disc({500, 800}, 200));
    EXPECT_TRUE(disc({1800, 960}, 100));
    EXPECT_TRUE(disc({1620, 915}, 60));
    release();
    EXPECT_FALSE(disc({1800, 960}, 100));
}

TEST_F(Hud, TheDashButtonLooksPressedOnlyWhileItsOwnDashLasts) {
    constexpr Vec2 kDashCircle{1620, 915};
    const pockmire::Run& run = start([](GlobalState& global) { global.settings.tb_on = true; });
    const auto looks_pressed = [&] {
        const Box box = Box::around(kDashCircle, 60, 60);
        return std::ranges::count_if(look().shapes, [&](const auto& shape) {
                   return shape.bounds.left == box.left && shape.bounds.top == box.top;
               }) == 2;  // the pressed look covers the circle with a second disc
    };
    press(kDashCircle);
    EXPECT_TRUE(looks_pressed());
    // The finger is still on the button from the first press, so neither the touch nor the gait
    // can tell that the dash now running is a different one. The button has to know which dash it
    // started.
    frames(14);
    tap(Key::Control);  // a new dash from the keyboard, in the very frame that ends the first
    ASSERT_EQ(run.runner.gait, Gait::Dash);
    ASSERT_TRUE(run.runner.can_dash());
    EXPECT_FALSE(looks_pressed());
}

TEST_F(Hud, TheStaminaBarFillsItsFirstSegmentEvenWhenEmpty) {
    pockmire::Run& run = start();
    // Stamina, and the width of each filled segment from the left.
    const std::pair<int, std::vector<double>> bars[] = {
        {0, {0}}, {50, {26}}, {150, {52, 26}}, {600, {52, 52, 52, 52, 52, 52}}};
    for (const auto& [stamina, widths] : bars) {
        run.runner.playerstam = stamina;
        run.runner.rstamplayer = stamina == 0;
        std::vector<double> filled;
        for (const auto& shape : look().shapes) {
            // Fills are recognised by their colour, and both colours count because the bar may
            // change from one to the other when it runs empty.
            if (shape.paint.to == kCyan || shape.paint.to == kDarkRed) filled.push_back(shape.bounds.width());
        }
        EXPECT_EQ(filled, widths) << stamina;
    }
}

TEST_F(Hud, TheClockGrowsAThirdDigitOfMinutes) {
    pockmire::Run& run = start();
    // 123 minutes and 5 seconds are 7385 seconds, at 30 frames each.
    run.clock.frames = (123 * 60 + 5) * 30;
    EXPECT_TRUE(shows("123:05"));
}

TEST_F(Hud, WhatIsTakenRisesWithItsWorth) {
    pockmire::Run& run = start();
    take(PowerUpKind::Decoy);
    EXPECT_TRUE(shows("+") && shows("x1"));
    // Double points come between two equal pickups, so the change from x1 to x2 can only be their
    // effect.
    take(PowerUpKind::DoublePoints);
    take(PowerUpKind::Decoy);
    EXPECT_TRUE(shows("x2"));
    run.chests.emplace_back(chest_kinds()[3], run.runner.at);
    frames(2);
    EXPECT_TRUE(shows("+50"));
}

TEST_F(Hud, TheIconsOfRunningPowersStandInACentredRow) {
    pockmire::Run& run = start();
    const auto icons = [&] {
        std::vector<double> offsets;
        for (const auto& drawn : look().sprites) {
            // The scale tells these icons from other uses of the same sprite. Positions are taken
            // relative to the runner, as the row is centred on him.
            if (drawn.sprite == Sprite::powerups && drawn.style.scale.y == 0.12)
                offsets.push_back(drawn.at.x - run.runner.at.x);
        }
        return offsets;
    };
    take(PowerUpKind::Shield);
    EXPECT_EQ(icons(), std::vector<double>{0});
    take(PowerUpKind::Fairy);
    EXPECT_EQ(icons(), (std::vector<double>{-10, 10}));
    take(PowerUpKind::DoublePoints);
    // The icons stand 20 apart and each new one moves the row 10 to the left: one at 0, two at -10
    // and 10, three at -20, 0 and 20. The earlier powers must still be running for this.
    EXPECT_EQ(icons(), (std::vector<double>{-20, 0, 20}));
}

}  // namespace
}  // namespace pockmire
