/*
 * Opens the pause over a running game by key, button or loss of focus, and checks what stops, what
 * the buttons do and when the run goes on. The run's frame clock is the measure: moves() plays one
 * frame and compares it. Fades take input away for a few frames, so open() waits until the pause
 * answers before a test clicks.
 */
#include <gtest/gtest.h>

#include "harness/run_script.hpp"
#include "menu/menu.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Vec2 kResume{895, 547.5};
constexpr Vec2 kLeave{1087.5, 717.5};

class Pause : public testing::Test, public Driver {
protected:
    pockmire::Run& start(const Driver::Setup& setup = {}) {
        start_at_tier(*this, 0, setup);
        return run_of(*this);
    }
    void open() {
        tap(Key::Escape);
        frames(5);
    }
    /// Whether the run goes on in the next frame.
    bool moves() {
        const int clock = run_of(*this).clock.frames;
        frames();
        return run_of(*this).clock.frames != clock;
    }
};

TEST_F(Pause, FadesInForFiveFramesAndOutForFive) {
    start();
    tap(Key::Escape);
    audio.played.clear();
    tap(Key::Escape);  // in the fade-in: nothing
    frames(2);
    // The second press came during the fade-in and must have been dropped, not kept for later;
    // only the third one closes the pause.
    EXPECT_EQ(heard(Sound::menu_back), 0);
    tap(Key::Escape);
    EXPECT_EQ(heard(Sound::menu_back), 1);
    click(kResume);  // in the fade-out: nothing
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(moves());
    EXPECT_TRUE(moves());
}

TEST_F(Pause, ResumeRunsAgainOnTheSeventhFrameAfterTheRelease) {
    start();
    open();
    press(kResume);
    release();
    for (int frame = 1; frame <= 6; ++frame) EXPECT_FALSE(moves()) << frame;
    EXPECT_TRUE(moves());
}

TEST_F(Pause, EscapeDoesNothingInTheWindowsOfThePause) {
    for (const Vec2 button : {Vec2{1150, 547.5}, Vec2{832.5, 717.5}, kLeave}) {
        start();
        open();
        click(button);
        audio.played.clear();
        tap(Key::Escape);
        EXPECT_EQ(heard(Sound::menu_back), 0) << button.x;
        // Ten frames outlast the fade-out, so a resume that was merely delayed would show here.
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(moves()) << button.x;
    }
}

TEST_F(Pause, JapaneseButtonsSayResumeAndLeave) {
    lang = Lang::Japanese;
    start();
    open();
    EXPECT_TRUE(sees("再開"));
    click(kLeave);
    EXPECT_TRUE(sees("退出"));
}

TEST_F(Pause, APressBetweenSettingsAndLeaveOpensNeither) {
    start();
    open();
    // Exactly half-way between the buttons at 832.5 and 1087.5; seven further right is already on
    // the second one.
    click({960, 717.5});
    EXPECT_FALSE(sees("Cancel") || sees("Settings"));
    click({967, 717.5});
    EXPECT_TRUE(sees("Cancel"));
}

TEST_F(Pause, LeavingPaysNothingAndFinishesTheTutorial) {
    start_landed(*this, [](GlobalState& global) {
        global.progress.money = 40;
        global.settings.tutorial = pockmire::Tutorial::Start;
    });
    click(kWideDialog.single.centre());
    // Gives the run earnings that could be paid out, so that the unchanged 40 in the save means
    // something.
    run_of(*this).score.pointchest = run_of(*this).score.paidpointchest = 300;
    open();
    click(kLeave);
    // Pointing comes before the clearing, so that a sound made by reaching the button isn't taken
    // for one of the click.
    point(kSmallDialog.first.centre());
    audio.played.clear();
    click(kSmallDialog.first.centre());
    EXPECT_TRUE(audio.played.empty());
    frames(3);
    EXPECT_NE(room<Menu>(), nullptr);
    EXPECT_EQ(saved().money, 40);
    EXPECT_EQ(save_file().number("GOI", "GTI"), 0);
}

TEST_F(Pause, AFocusLossPausesAtTheFirstFrameThatAllowsIt) {
    start_landed(*this, [](GlobalState& global) { global.progress.timeskip = 1; });
    ASSERT_EQ(run_of(*this).goddess.eact, GoddessAction::Offer);
    // Focus stays lost to the end of the test: the pause is held back while the offer is open and
    // comes once the offer has been answered.
    input.focused = false;
    tap(Key::Backspace);
    frames(5);
    EXPECT_FALSE(sees("Resume"));
    click(kSmallDialog.second.centre());  // the offer takes the frame of the release too
    frames(5);
    EXPECT_TRUE(sees("Resume"));
}

TEST_F(Pause, TheClockRunsInTheFallButNotInTheOffer) {
    // Starts before the landing, unlike the other tests here, because the frames of the fall are
    // part of what is counted.
    start_run([](GlobalState& global) { global.progress.timeskip = 2; });
    pockmire::Run& run = run_of(*this);
    play_until(*this, [&] { return run.runner.landed(); });
    const int fall = run.clock.frames;
    EXPECT_GT(fall, 0);
    frames(20);
    EXPECT_EQ(run.clock.frames, fall);
    click(kSmallDialog.second.centre());
    frames(30);
    EXPECT_EQ(run.clock.frames, fall + 30);
    // The clock runs at 30 frames a second, so one frame after 1799 is 1800, exactly one minute
    // and no seconds.
    run.clock.frames = 1799;
    frames();
    EXPECT_EQ(run.clock.tmin(), 1);
    EXPECT_EQ(run.clock.tsec(), 0);
}

TEST_F(Pause, TheDriftingSceneryStopsInThePause) {
    start();
    const auto drift = [&] {
        for (const auto& drawn : look().sprites) {
            if (drawn.sprite == Sprite::drift) return drawn.at.x;
        }
        return -1.0;
    };
    const double before = drift();
    frames();
    EXPECT_LT(drift(), before);
    open();
    // Read only after the fade-in is over, then compared ten frames later.
    const double paused = drift();
    frames(10);
    EXPECT_EQ(drift(), paused);
}

TEST_F(Pause, TheTouchPauseButtonWorksOnADesktopWithTouchControls) {
    start([](GlobalState& global) { global.settings.tb_on = true; });
    press({1480, 140});
    // Holding the button isn't enough; the pause opens on the release.
    EXPECT_FALSE(sees("Resume"));
    release();
    frames(5);
    EXPECT_TRUE(sees("Resume"));
}

}  // namespace
}  // namespace pockmire
