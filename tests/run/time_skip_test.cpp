/*
 * Lands a runner with a stock of time skips and answers the offer that then appears, checking the
 * number shown, the stock saved and the tier she reaches. The stock is spent at the click, but her
 * size follows only after the growth, so the tests read the save first and then wait with
 * await_walk() before they read shown_tier.
 */
#include <gtest/gtest.h>

#include "harness/run_script.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Vec2 kUse = kSmallDialog.first.centre();
constexpr Vec2 kCancel = kSmallDialog.second.centre();
constexpr Vec2 kFewer = kFewerArrow.box.centre();
constexpr Vec2 kMore = kMoreArrow.box.centre();

class TimeSkips : public testing::Test, public Driver {
protected:
    pockmire::Run& start(int stock, const Driver::Setup& setup = {}) {
        start_landed(*this, [&](GlobalState& global) {
            global.progress.timeskip = stock;
            // The extra setup may be empty and is then not called. It comes after the stock, so it
            // could still change it.
            if (setup) setup(global);
        });
        return run_of(*this);
    }
    /// The number that the offer shows.
    bool offers(int count) {
        const std::string text = std::to_string(count);
        // Compares whole texts, so that 1 isn't found inside 12.
        return std::ranges::any_of(look().texts, [&](const auto& drawn) { return drawn.text == text; });
    }
    // Plays on until she walks, when the entry and any growth are behind her.
    void await_walk() {
        const Goddess& goddess = run_of(*this).goddess;
        play_until(*this, [&] {
            return goddess.eact == GoddessAction::WalkLeft || goddess.eact == GoddessAction::WalkRight;
        });
    }
};

TEST_F(TimeSkips, TheOfferWrapsBetweenOneAndTwelveAndUseJumpsThere) {
    const pockmire::Run& run = start(15);
    EXPECT_EQ(run.goddess.eact, GoddessAction::Offer);
    // A stock of 15 is offered as 12, the top tier, because more could not be used. Using them
    // leaves 15 - 12 = 3.
    EXPECT_TRUE(offers(12));
    click(kMore);
    EXPECT_TRUE(offers(1));
    click(kFewer);
    EXPECT_TRUE(offers(12));
    click(kUse);
    EXPECT_EQ(saved().timeskip, 3);
    EXPECT_EQ(run.score.used_timeskips, 12);
    await_walk();
    EXPECT_EQ(run.goddess.shown_tier, 12);
}

TEST_F(TimeSkips, WithFiveTheArrowsWrapAtFive) {
    start(5);
    // The offer opens at the whole stock of 5, so one step up already wraps to 1.
    click(kMore);
    EXPECT_TRUE(offers(1));
    click(kFewer);
    EXPECT_TRUE(offers(5));
}

TEST_F(TimeSkips, WithOneTheArrowsAreDeadAndUseGrowsHerOneTier) {
    const pockmire::Run& run = start(1);
    // With a single skip, wrapping leads from 1 back to 1 in both directions.
    click(kFewer);
    click(kMore);
    EXPECT_TRUE(offers(1));
    click(kUse);
    EXPECT_EQ(saved().timeskip, 0);
    await_walk();
    EXPECT_EQ(run.goddess.shown_tier, 1);
}

TEST_F(TimeSkips, CancelSpendsNothingAndTheClockWaitsForTheAnswer) {
    const pockmire::Run& run = start(4);
    const int clock = run.clock.frames;
    tap(Key::Escape);
    frames(20);
    EXPECT_EQ(run.clock.frames, clock);
    // Escape must neither open the pause over the offer nor answer it.
    EXPECT_FALSE(std::ranges::any_of(look().texts, [](const auto& drawn) { return drawn.text == "Resume"; }));
    click(kCancel);
    EXPECT_EQ(run.goddess.eact, GoddessAction::Entry);
    EXPECT_EQ(saved().timeskip, 4);
    await_walk();
    EXPECT_EQ(run.goddess.shown_tier, 0);
}

TEST_F(TimeSkips, TheTutorialMakesNoOffer) {
    const pockmire::Run& run =
        start(4, [](GlobalState& global) { global.settings.tutorial = Tutorial::Start; });
    // The stock of 4 would bring an offer in a normal run; here it is passed over and left
    // unspent.
    EXPECT_NE(run.goddess.eact, GoddessAction::Offer);
    EXPECT_EQ(global().progress.timeskip, 4);
}

}  // namespace
}  // namespace pockmire
