/*
 * Plays the credits roll frame by frame and taps the chests that pass. The set-up opens the menu
 * with 40 in the purse and starts the roll; the helpers then find chests by searching what the
 * canvas last drew. Taps give a sound and a floating value at once, but the money is added and
 * saved when the roll ends, so totals are compared there.
 */
#include <gtest/gtest.h>

#include "harness/driver.hpp"
#include "menu/main_menu.hpp"

namespace pockmire {
namespace {

struct CreditsTest : testing::Test, Driver {
    void SetUp() override {
        open_menu([](GlobalState& state) { state.progress.money = 40; });
        click("Credits");
    }

    struct SeenChest {
        Vec2 at;
        int value;
    };

    /// The closed chest that is well inside the screen and highest up.
    std::optional<SeenChest> closed_chest() {
        for (const auto& drawn : look().sprites) {
            // A drawn sprite is looked up among the chest kinds, which also gives its value. Frame
            // 0 is the closed picture, so a chest already opened is passed over.
            const auto kind = std::ranges::find(chest_kinds(), drawn.sprite, &ChestKind::sprite);
            if (kind != chest_kinds().end() && drawn.style.frame == 0 && drawn.at.y < 1000)
                return SeenChest{drawn.at, kind->value};
        }
        return std::nullopt;
    }
    SeenChest next_chest() {
        until([&] { return closed_chest().has_value(); });
        // If no chest turned up in time, value() throws and ends the test here, before an empty
        // result is used.
        return closed_chest().value();
    }
};

TEST_F(CreditsTest, OnlyANewPressInsideAClosedChestOpensIt) {
    // These two clicks lie just outside the edges, which are 75 to the side and 55 down; the click
    // at 74 and 54 below is just inside.
    click(next_chest().at + Vec2{75, 0});
    click(next_chest().at + Vec2{0, 55});
    press(next_chest().at - Vec2{0, 100});
    frames(25);  // the chest passes under the held pointer
    release();
    EXPECT_EQ(heard(Sound::Item), 0);

    const SeenChest chest = next_chest();
    click(chest.at + Vec2{74, 54});
    EXPECT_TRUE(sees(std::string("+").append(std::to_string(chest.value))));
    // A second click on the same chest must add no sound, so the count stays at 1.
    click(chest.at);
    EXPECT_EQ(heard(Sound::Item), 1);
    frames(50);
    EXPECT_FALSE(sees("+"));
}

TEST_F(CreditsTest, AnOpenedChestsValueFloatsUpInPlainWhite) {
    const SeenChest chest = next_chest();
    click(chest.at);
    const std::string value = fmt::format("+{}", chest.value);
    const auto& texts = look().texts;
    EXPECT_EQ(std::ranges::count(texts, value, &FakeCanvas::DrawnText::text), 1);
    EXPECT_EQ(std::ranges::find(texts, value, &FakeCanvas::DrawnText::text)->style.colour, kWhite);
}

TEST_F(CreditsTest, ChestsTakeTurnsAndArePaidOnlyAtTheEndOfEachRoll) {
    Amount total = 40;
    // Counting from the middle, the first chest must lie left of 260 or right of 1660, and each
    // later one more than 700 from the last.
    double last_x = 960;
    for (int roll = 0; roll < 2; ++roll) {
        const Amount before = total;
        const int writes = files.writes;
        for (int tapped = 0; tapped < 18; ++tapped) {
            const SeenChest chest = next_chest();
            EXPECT_GT(std::abs(chest.at.x - last_x), 700);
            last_x = chest.at.x;
            total += chest.value;
            click(chest.at);
        }
        ASSERT_TRUE(until_seen("Thanks To Everyone For The Support!"));
        // The closing line is already in view and 18 chests are tapped, yet the purse still holds
        // its old amount.
        EXPECT_EQ(global().progress.money, before);
        ASSERT_TRUE(until([&] { return files.writes > writes; }));
        EXPECT_EQ(saved().money, total);
        frames(16);
        click("Credits");
        last_x = 960;
    }
}

TEST_F(CreditsTest, TheRollRunsFromTheFrameThatEndsTheFadeToAFrameOfTheMenu) {
    const auto title_y = [&]() -> std::optional<double> {
        for (const auto& drawn : look().texts) {
            if (drawn.text == "POCKMIRE") return drawn.at.y;
        }
        return std::nullopt;
    };
    // 15 frames to black, and in the last of them the roll's first step: the title, 5 higher each step,
    // comes in sight at its 33rd.
    frames(15 + 32);
    EXPECT_EQ(title_y(), std::nullopt);
    frames();
    EXPECT_EQ(title_y(), 1300 - 33 * 5);

    // The pointer rests on Play during the roll, so the hover sound marks the first frame in which
    // the menu is live again.
    point(kMainPlay.box.centre());
    audio.played.clear();
    // The title's height shows 33 steps done, so 2526 more make 2559, and the next frame is both
    // step 2560 and the menu's first.
    frames(2560 - 34);  // up to the roll's last step
    EXPECT_EQ(heard(Sound::menu_cansel), 0);
    frames();
    EXPECT_FALSE(title_y());
    EXPECT_EQ(heard(Sound::menu_cansel), 1) << "the menu's first frame";
}

TEST_F(CreditsTest, TheClosingLineHasJustLeftWhenTheRollEnds) {
    ASSERT_TRUE(until_seen("Thanks To Everyone", 2560));
    ASSERT_TRUE(until([&] { return !sees("Thanks To Everyone"); }));
    // The text is gone but the menu is not back yet; it has to follow within 20 frames.
    EXPECT_FALSE(sees("Play"));
    EXPECT_TRUE(until_seen("Play", 20));
}

}  // namespace
}  // namespace pockmire
