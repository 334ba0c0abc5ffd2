/*
 * Plays whole meals on the feeding screen and checks them against a fixed timeline of sounds,
 * drawn sprites and saved values. A test opens the screen with a given purse and meters, orders a
 * dish and confirms it, then counts frames from that moment. The swallow is the turning point: the
 * meter, the payment and the save all change there and not at the order. Which candy falls and how
 * low it lands vary, so tests read these from the screen or the sounds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "harness/shopper.hpp"

namespace pockmire {
namespace {

using testing::ElementsAre;

// The last sound of a meal comes at frame 226 and the latest landing adds 5, which makes 231.
constexpr int kLongestMeal = 231;

class Feeding : public testing::Test {
protected:
    // Meters left out of the braces are 0, so {100, meter} fills the first, sets the second and
    // leaves three empty.
    void open(Amount chests, std::array<int, 5> meters, Holiday holiday = Holiday::None) {
        shopper.open_feeding(holiday, [&](GlobalState& global) {
            global.progress.money = chests;
            global.progress.voreevent_gp = meters;
        });
    }

    void order(std::string_view dish) {
        driver.click(dish);
        shopper.confirm();
    }

    /// Plays one meal, and lists for each sound the frames in which it started.
    std::map<Sound, std::vector<int>> listen() {
        std::map<Sound, std::vector<int>> frames;
        for (int frame = 1; frame <= kLongestMeal; ++frame) {
            // Cleared before each frame, so what is found afterwards started in that very frame.
            // Frames count from 1.
            driver.audio.played.clear();
            driver.frames();
            for (const auto& played : driver.audio.played) frames[played.sound].push_back(frame);
        }
        return frames;
    }

    Driver driver;
    // Members are built in the order of their declaration, so this has to stay below the driver it
    // is built from.
    Shopper shopper{driver};
};

TEST_F(Feeding, AMealWaitsForTheWindowThenKeepsItsTimeline) {
    open(30, {});
    driver.click("Treat x10");
    driver.click("Buy");
    driver.frames(50);
    EXPECT_FALSE(driver.sees(Sprite::CG_VoreEvent_OpenMouth));
    driver.click("Accept");

    auto heard = listen();
    // All ten treats start to fall in the first frame after the window is accepted.
    EXPECT_EQ(heard[Sound::Fall], std::vector(10, 1));
    EXPECT_THAT(heard[Sound::Tongue], ElementsAre(56, 226));
    EXPECT_THAT(heard[Sound::Sticky], ElementsAre(65, 75, 85, 95, 105, 115, 146));
    EXPECT_THAT(heard[Sound::Gulp], ElementsAre(116));
    for (const Sound breath : {Sound::Inhale, Sound::Exhale}) {
        // Two breaths at least are needed for the check of the spacing to mean anything, and
        // front() needs one.
        ASSERT_GE(heard[breath].size(), 2U);
        for (const int frame : heard[breath]) {
            EXPECT_TRUE(frame < 56 || (frame >= 146 && frame < 226))
                << "her mouth is shut in frame " << frame;
            // Breaths keep a beat of 42 frames from the first one, and those that would fall while
            // the mouth is shut are left out.
            EXPECT_EQ((frame - heard[breath].front()) % 42, 0);
        }
    }
}

TEST_F(Feeding, ALowerLandingPutsOffEveryLaterEventAlike) {
    // Six Treats at 5 and six Tricks at 100 cost at most 630, so no order is refused for lack of
    // chests.
    open(1000, {});
    std::set<int> delays;
    for (int meal = 0; meal < 12; ++meal) {
        order(meal % 2 == 0 ? "Treat" : "Trick");
        auto heard = listen();
        ASSERT_EQ(heard[Sound::Gulp].size(), 1U);
        // The delay is read off the gulp, due at 116, and then has to explain the shift of the
        // other sounds: with a delay of 3 the tongue comes at 59 and 229.
        const int delay = heard[Sound::Gulp].front() - 116;
        delays.insert(delay);
        EXPECT_EQ(heard[Sound::Fall], std::vector{1});
        EXPECT_THAT(heard[Sound::Tongue], ElementsAre(56 + delay, 226 + delay));
        EXPECT_THAT(heard[Sound::Sticky], ElementsAre(65 + delay, 75 + delay, 85 + delay, 95 + delay,
                                                      105 + delay, 115 + delay, 146 + delay));
    }
    // A set is sorted and free of duplicates, so this asks that all three delays turned up within
    // the twelve meals and no other did.
    EXPECT_THAT(delays, ElementsAre(0, 3, 5));
}

TEST_F(Feeding, TheSwallowMovesTheMeterByHerTasteAndSavesItWithThePayment) {
    // Indexed by the frame of the candy sprite, which tells which candy was dropped.
    constexpr int kRhosaTastes[] = {+2, -3, +7, -1, +3, +5};
    // The outer two reach both ends of the meter: 1 with -3 stops at 0, and 98 with +7 stops at
    // 100.
    for (const int meter : {1, 50, 98}) {
        for (int meal = 0; meal < 8; ++meal) {
            // The first meter is full because the second goddess is locked until then.
            open(5, {100, meter});
            driver.click(Shopper::kNextGoddess);
            order("Treat");
            driver.frames(45);
            const auto& sprites = driver.look().sprites;
            const auto candy =
                std::ranges::find(sprites, Sprite::CG_VoreEvent_Candy, &FakeCanvas::DrawnSprite::sprite);
            const int worth = kRhosaTastes[candy->style.frame];
            driver.click(Vec2{100, 100});  // there is no way back during a meal
            // The meal is under way, but the save still holds the full price until the swallow.
            EXPECT_EQ(driver.saved().money, 5);

            ASSERT_TRUE(driver.until([&] { return driver.saved().money == 0; }, 80));
            EXPECT_THAT(driver.saved().voreevent_gp,
                        ElementsAre(100, std::clamp(meter + worth, 0, 100), 0, 0, 0));
            // The text shows the candy's own worth, not the clamped change: 98 with +7 reads +7%
            // though the meter gains 2.
            EXPECT_THAT(driver.look().texts, testing::Contains(testing::Field(&FakeCanvas::DrawnText::text,
                                                                              fmt::format("{:+}%", worth))));
        }
    }
}

TEST_F(Feeding, TwoTricksFillAMeterAndUnlockTheNextGoddess) {
    open(200, {});
    for (int trick = 0; trick < 2; ++trick) {
        driver.click(Shopper::kNextGoddess);
        // The centre of the first dish's button, clicked by position because a locked goddess
        // shows no dish to click by name.
        driver.click(Vec2{540, 965});
        EXPECT_FALSE(driver.sees("this purchase"));
        EXPECT_FALSE(driver.sees("Treat x10"));
        driver.click(Shopper::kPreviousGoddess);
        order("Trick");
        // The meal has to run to its end, since the next trick counts on the 50 this one adds.
        driver.frames(kLongestMeal);
    }
    EXPECT_THAT(driver.saved().voreevent_gp, ElementsAre(100, 0, 0, 0, 0));
    EXPECT_EQ(driver.saved().money, 0);
    driver.click(Shopper::kNextGoddess);
    EXPECT_TRUE(driver.sees("Treat x10"));
}

TEST_F(Feeding, AFullGoddessEatsForFreeAndNothingIsSaved) {
    open(0, {100});
    const int writes = driver.files.writes;
    EXPECT_TRUE(driver.sees("Free"));
    order("Treat x10");
    EXPECT_THAT(listen()[Sound::Gulp], ElementsAre(116));
    EXPECT_EQ(driver.global().progress.voreevent_gp[0], 100);
    // With nothing to pay and a meter that cannot rise, the meal must not touch the file at all.
    EXPECT_EQ(driver.files.writes, writes);
}

TEST_F(Feeding, AHolidayTakesItsCoinsAndNoChests) {
    // The 1000 chests are there to show that they do not help: the order is refused until there
    // are holiday coins, and 7 less the price of 5 leaves 2.
    open(1000, {}, Holiday::Halloween);
    driver.click("Treat");
    EXPECT_TRUE(driver.sees("You do not have the necessary"));
    EXPECT_EQ(driver.heard(Sound::menu_cancel), 1);
    driver.click("Accept");

    driver.global().progress.evhalloweenmoney = 7;
    order("Treat");
    driver.frames(kLongestMeal);
    EXPECT_EQ(driver.saved().evhalloweenmoney, 2);
    EXPECT_EQ(driver.saved().money, 1000);
}

TEST_F(Feeding, ItsControlsAreTheMenusButtonsAndNoWordHasAnEdge) {
    open(100, {});
    // Moves the pointer off the buttons, so that their resting colours are compared.
    driver.point({960, 540});
    const FakeCanvas& canvas = driver.look();
    for (const Box& box : {Box{35, 35, 435, 155}, Box{340, 895, 740, 1035}, Box{760, 895, 1160, 1035},
                           Box{1180, 895, 1580, 1035}}) {
        std::vector<std::pair<Colour, double>> paints;
        for (const auto& shape : canvas.shapes_at(box))
            paints.emplace_back(shape.paint.colour, shape.paint.alpha);
        // The order counts as well as the number: the grey is painted first and the dark grey over
        // it.
        EXPECT_THAT(paints, ElementsAre(std::pair(kGrey, 0.6), std::pair(kDarkGrey, 0.8))) << box.left;
    }
    EXPECT_EQ(std::ranges::count(canvas.texts, "Trick Or Treat", &FakeCanvas::DrawnText::text), 1);

    order("Trick");
    ASSERT_TRUE(driver.until_seen("+50%", kLongestMeal));
    const auto& texts = driver.look().texts;
    EXPECT_EQ(std::ranges::count(texts, "+50%", &FakeCanvas::DrawnText::text), 1);
    EXPECT_EQ(std::ranges::find(texts, "+50%", &FakeCanvas::DrawnText::text)->style.colour, kWhite);
}

}  // namespace
}  // namespace pockmire
