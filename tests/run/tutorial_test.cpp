#include <gtest/gtest.h>

#include "harness/run_script.hpp"
#include "run/draw_world.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

using enum TutorialStep;

/// A pupil on the first run.
class Tutorial : public testing::Test, public Driver {
protected:
    void SetUp() override {
        start_run([](GlobalState& global) {
            global.settings.tutorial = pockmire::Tutorial::Start;
            global.progress.totems = global.progress.timeskip = 3;
        });
    }
    pockmire::Run& run() { return run_of(*this); }
    /// Follows the arrows and accepts every lesson up to that step.
    void reach(TutorialStep step) {
        for (int move = 0; run().tutorial.step() != step; ++move) {
            ASSERT_LT(move, 5000) << "stuck in step " << index_of(run().tutorial.step());
            follow_tutorial(*this);
        }
    }
    void accept() { click(kWideDialog.single.centre()); }
    [[nodiscard]] double gti() const { return save_file().number("GOI", "GTI").value_or(-1); }
};

TEST_F(Tutorial, TheFirstBoxShowsInTheFallButIsAcceptedOnlyOnTheFloor) {
    ASSERT_FALSE(run().runner.landed());
    EXPECT_TRUE(sees("Welcome"));
    accept();
    EXPECT_EQ(run().tutorial.step(), WelcomeLesson);
    play_until(*this, [&] { return run().runner.landed(); });
    EXPECT_EQ(run().clock.frames, 0);
    accept();
    EXPECT_EQ(run().tutorial.step(), WatchEntry);
    EXPECT_EQ(run().goddess.eact, GoddessAction::Entry);  // no offer of time skips in the tutorial
}

TEST_F(Tutorial, NothingOpensThePauseWhileABoxIsShownAndTheClockStands) {
    global().settings.tb_on = true;
    reach(SprintLesson);
    const int clock = run().clock.frames;
    tap(Key::Escape);
    tap(Key::Backspace);
    click({1480, 140});  // the touch pause button
    input.focused = false;
    frames(3);
    EXPECT_FALSE(sees("Pause"));
    EXPECT_EQ(run().clock.frames, clock);
    // A focus loss that outlasts the box pauses as soon as the box is gone.
    accept();
    EXPECT_TRUE(sees("Pause"));
}

TEST_F(Tutorial, TheRunnerStandsInTheLessonsAndOnlyWalksTowardsTheMarks) {
    reach(KeepLeftLesson);
    input.keys[Key::Right].report(true);
    input.keys[Key::Shift].report(true);
    const double x = run().runner.at.x;
    frames(5);
    EXPECT_DOUBLE_EQ(run().runner.at.x, x);
    accept();
    const double walked_from = run().runner.at.x;
    frames();
    EXPECT_NEAR(run().runner.at.x - walked_from, 7, 1e-9);  // no sprint before the lesson that teaches it
    EXPECT_EQ(run().runner.playerstam, kStaminaSegment);
}

TEST_F(Tutorial, TheSecondLastLessonsFollowEachOtherAndTheLastFinishesForGood) {
    reach(PunishmentLesson);
    EXPECT_EQ(run().goddess.eact, GoddessAction::Rest);
    accept();
    EXPECT_EQ(run().tutorial.step(), PowerUpLesson);
    accept();
    EXPECT_EQ(run().tutorial.step(), FetchPowerUp);
    EXPECT_NE(gti(), 0);
    // The shield that the pupil picks up waits for the end of the tutorial to run down.
    reach(FarewellLesson);
    frames(600);
    EXPECT_TRUE(run().powers.powershield.running());
    reach(Over);
    EXPECT_EQ(gti(), 0);
    EXPECT_EQ(global().settings.tutorial, pockmire::Tutorial::Finished);
    EXPECT_LE(run().goddess.playertrapt, 1);  // counts from 0 again, from the frame of the Accept
    // An ordinary run from here on, but with the tutorial's stats: she lifts from her rest and walks on.
    play_until(*this, [&] { return run().goddess.eact == GoddessAction::Lift; });
    frames(500);
    EXPECT_FALSE(run().powers.powershield.running());
}

TEST_F(Tutorial, ACrushInTheDemonstrationEndsTheRunWithoutAnOffer) {
    reach(WatchPunishment);
    run().runner.at.x = kStageView.left + 60;  // in the way of the slide
    await(*this, DeathPhase::Flash);
    EXPECT_FALSE(run().tutorial.shows_lesson());
    await(*this, DeathPhase::GameOverScreen);
    EXPECT_EQ(global().progress.totems, 3);
    EXPECT_NE(gti(), 0);
    // Retry sets up the tutorial once more, from its first box.
    frames(36);
    click("Retry");
    frames(3);
    EXPECT_EQ(run().tutorial.step(), WelcomeLesson);
}

TEST_F(Tutorial, ACrushInAnUnguardedStompIsAnOrdinaryEnd) {
    reach(WatchSecondStomp);
    get_crushed(*this);
    await(*this, DeathPhase::GameOverScreen);
}

TEST_F(Tutorial, TheArrowBobsTenUnitsDownAndBackIn41Frames) {
    reach(Approach);
    std::vector<double> bob;
    for (int frame = 0; frame < 42; ++frame) {
        bob.push_back(run().tutorial.tutotexy());
        frames();
    }
    EXPECT_DOUBLE_EQ(*std::ranges::max_element(bob), 10);
    EXPECT_DOUBLE_EQ(bob[0], bob[41]);
    // It bobs on while the pause is open, as it is still drawn.
    tap(Key::Escape);
    const double before = run().tutorial.tutotexy();
    frames();
    EXPECT_NE(run().tutorial.tutotexy(), before);
}

TEST_F(Tutorial, TheArrowStartsFromTheTopAfterEachWalkToTheRight) {
    for (const TutorialStep step : {KeepLeftLesson, CornerLesson}) {
        reach(step);
        EXPECT_DOUBLE_EQ(run().tutorial.tutotexy(), 0) << index_of(step);
        frames();
        EXPECT_DOUBLE_EQ(run().tutorial.tutotexy(), 0.5) << index_of(step);
    }
}

}  // namespace
}  // namespace pockmire
