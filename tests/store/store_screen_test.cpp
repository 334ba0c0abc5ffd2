/*
 * Plays the store screen through a simulated player and reads the outcome back from the recorded
 * drawing and sounds. The StoreScreen tests share a fixture that opens the store outside a holiday
 * on the Upgrades tab and measures scrolling by the place of one label in that list. The
 * StoreFrame tests build their own driver instead, because the holiday, the window style and the
 * language have to be settled when the store opens.
 */
#include <gtest/gtest.h>

#include "harness/shopper.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

class StoreScreen : public testing::Test {
protected:
    // Sounds made while opening the store and choosing the tab are thrown away at the end, so the
    // counts in the tests begin at zero.
    StoreScreen() {
        shopper.open_store(Holiday::None, [](GlobalState& global) { global.progress.money = 5000; });
        shopper.choose(StoreTab::Upgrades);
        driver.audio.played.clear();
    }

    /// How far the Upgrades list has moved up.
    double scrolled() {
        // 237 is where "Stamina" stands in an unmoved list: drawn at 212, it means a scroll of 25.
        // The label belongs to the Upgrades tab, so call this only while that tab is shown.
        const auto& texts = driver.look().texts;
        return 237 - std::ranges::find(texts, "Stamina", &FakeCanvas::DrawnText::text)->at.y;
    }

    void wheel(int notch) {
        driver.input.wheel = notch;
        driver.frames();
    }

    Driver driver;
    // Must stay below the driver: members are initialised in the order of declaration, and the
    // shopper is built from it.
    Shopper shopper{driver};
};

TEST_F(StoreScreen, TheAuraGoesOnAcrossVisitsAndThePlaySetUp) {
    const auto aura = [&] {
        const auto& drawn = driver.look().sprites;
        const auto found = std::ranges::find(drawn, Sprite::atomic, &FakeCanvas::DrawnSprite::sprite);
        // -1 stands for an aura that isn't drawn, which the check for at least 2 below also rules
        // out.
        return found == drawn.end() ? -1 : found->style.frame;
    };
    driver.frames(10);
    const int before = aura();
    EXPECT_GE(before, 2);
    driver.click(kCornerBack.box.centre());
    driver.click("Play");
    driver.frames(10);
    driver.click(kCornerBack.box.centre());  // the play set-up's Back stands in the same corner
    // This has to lead from the menu back into the store, since a store tab is chosen next.
    driver.click(Vec2{830, 717});
    shopper.choose(StoreTab::Upgrades);
    EXPECT_GE(aura(), before + 2) << "it turned on in the play set-up";
}

TEST_F(StoreScreen, WheelKeysAndArrowsMoveTheListByNotchesWithinItsEnds) {
    wheel(+1);
    EXPECT_DOUBLE_EQ(scrolled(), 0);
    wheel(-1);
    EXPECT_DOUBLE_EQ(scrolled(), 25);
    driver.press({1865, 950});
    driver.frames(2);
    driver.release();
    // Holding the arrow adds 75 to the 25 from the wheel, which is three more notches of 25.
    EXPECT_DOUBLE_EQ(scrolled(), 100);
    shopper.scroll_to_end();
    // The end isn't a whole number of notches: 30 of them make 750, and the last step is cut to
    // 768. From there the upper arrow and the Up key take 25 each, which gives 718.
    EXPECT_DOUBLE_EQ(scrolled(), 768);
    driver.click(Vec2{1865, 260});
    driver.tap(Key::Up);
    EXPECT_DOUBLE_EQ(scrolled(), 718);

    shopper.choose(StoreTab::Skins);
    shopper.choose(StoreTab::Upgrades);
    EXPECT_DOUBLE_EQ(scrolled(), 0);
}

TEST_F(StoreScreen, TheTrackJumpsOnceAndTheThumbChasesThePointer) {
    driver.press({1865, 587});  // 201 below the thumb
    // The press is held for several frames to show that the track answers it once and doesn't
    // repeat as the arrow does.
    driver.frames(5);
    driver.release();
    EXPECT_DOUBLE_EQ(scrolled(), 105);
    EXPECT_EQ(driver.heard(Sound::menu_sel), 0);

    driver.press({1865, 400});
    // x = 900 is far from the bar: once the thumb is held, only the pointer's height counts.
    driver.point({900, 420});
    wheel(-1);
    EXPECT_DOUBLE_EQ(scrolled(), 105) << "level with the thumb, and the wheel is ignored";
    driver.point({900, 1070});
    driver.frames(10);
    EXPECT_DOUBLE_EQ(scrolled(), 768);
    driver.release();
    EXPECT_EQ(driver.heard(Sound::menu_sel), 1);
}

TEST_F(StoreScreen, ADragFollowsThePointerAndTurnsBackAtOnceFromAnEnd) {
    driver.press({600, 600});
    driver.frames();
    driver.point({600, 480});
    EXPECT_DOUBLE_EQ(scrolled(), 120);
    driver.point({600, 900});
    // Dragging down by 300 from the start is cut to 0. The overshoot isn't remembered, so moving
    // back from 900 to 890 gives 10 at once, even with the pointer left of where the drag began.
    EXPECT_DOUBLE_EQ(scrolled(), 0);
    driver.point({100, 890});
    EXPECT_DOUBLE_EQ(scrolled(), 10);
    driver.release();
    driver.point({600, 300});
    EXPECT_DOUBLE_EQ(scrolled(), 10);
    EXPECT_EQ(driver.heard(Sound::menu_sel), 0);
}

TEST_F(StoreScreen, APriceStaysPressedWhileTheListFollowsButNotPastItsEnd) {
    // Dragging up to 300 moves the list by 207 and the price goes along under the pointer, so the
    // release counts. Dragging down to 700 can't move a list that is at its top, and the pointer
    // leaves the price. That case comes first because the other opens a window.
    for (const auto& [to, asked] : {std::pair{700.0, false}, {300.0, true}}) {
        driver.press({1680, 507});
        driver.frames();
        driver.point({1680, to});
        driver.release();
        EXPECT_EQ(driver.sees("Are you sure you want"), asked);
    }
}

TEST_F(StoreScreen, APriceTakesThePointerOnlyInsideTheBand) {
    driver.click(Vec2{1680, 1050});
    EXPECT_FALSE(driver.sees("Are you sure you want"));
    driver.click(Vec2{1680, 1040});
    EXPECT_TRUE(driver.sees("Are you sure you want"));
}

TEST_F(StoreScreen, UnderAWindowOnlyTheWheelAndKeysWork) {
    shopper.ask_for("Speed");
    shopper.choose(StoreTab::Skins);
    driver.click("< Back");
    driver.click(Vec2{1865, 950});
    wheel(-1);
    driver.click("Cancel");
    // 25 is the wheel's notch alone. A click that got through to the arrow would have added to it,
    // and a change of tab would have taken "Stamina" away.
    EXPECT_DOUBLE_EQ(scrolled(), 25);

    driver.click("< Back");
    EXPECT_FALSE(driver.sees("Upgrades"));
}

TEST_F(StoreScreen, ACodeIsCutThenCleanedAndForgottenWithItsTab) {
    shopper.choose(StoreTab::Redeem);
    driver.click("Enter code here...");
    driver.enter_text("ABCD-EFGH-IJKL-MNOP-QRST");
    driver.audio.played.clear();
    driver.click("Submit");
    EXPECT_EQ(driver.heard(Sound::menu_sel), 0) << "16 characters are too few";

    // The hyphens count towards the cut: the first 20 characters, "ABCD-EFGH-IJKL-MNOP-", leave 16
    // letters. Cleaning before such a cut would have kept all 20 letters.
    driver.click("ABCDEFGHIJKLMNOP");
    driver.enter_text("0");
    driver.click("00");
    driver.tap(Key::Escape);
    EXPECT_EQ(driver.heard(Sound::menu_back), 1);
    // Escape drops only the new entry; the field keeps the code it had, so its hint doesn't come
    // back.
    EXPECT_FALSE(driver.sees("Enter code here..."));

    shopper.choose(StoreTab::Stages);
    shopper.choose(StoreTab::Redeem);
    EXPECT_TRUE(driver.sees("Enter code here..."));
}

TEST(StoreFrame, OnlyTheTabsWithAThirdRowOrTheUpgradesScroll) {
    using enum StoreTab;
    const struct {
        StoreTab tab;
        std::string_view first;  // in every holiday
        double everyday;
        double holiday;
    } tabs[] = {
        {Featured, "Coming", 0, 148}, {Upgrades, "Stamina", 768, 768}, {Goddesses, "Elf A", 0, 148},
        {Skins, "Guard A", 0, 148},   {Suppliers, "Traveler A", 0, 0}, {Stages, "Kingdom", 0, 0},
        {Exchanges, "Coming", 0, 0},  {Redeem, "Redeem Code", 0, 0},
    };
    for (const Holiday holiday : {Holiday::None, Holiday::Summer, Holiday::Halloween}) {
        Driver driver;
        const Shopper shopper{driver};
        shopper.open_store(holiday);
        const auto y_of = [&](std::string_view text) {
            const auto& texts = driver.look().texts;
            const auto found = std::ranges::find(texts, text, &FakeCanvas::DrawnText::text);
            return found == texts.end() ? 0.0 : found->at.y;
        };
        for (const auto& [tab, first, everyday, during] : tabs) {
            SCOPED_TRACE(testing::Message()
                         << tab_name(tab).english << " in holiday " << static_cast<int>(holiday));
            shopper.choose(tab);
            const double top = y_of(first);
            // 0 means that the text wasn't drawn. Without this check a missing label would pass on
            // the tabs that don't scroll, as 0 - 0.
            ASSERT_NE(top, 0);
            shopper.scroll_to_end();
            EXPECT_DOUBLE_EQ(top - y_of(first), holiday == Holiday::None ? everyday : during);
        }
    }
}

TEST(StoreFrame, TheSeeThroughListStandsLowerButIsHitWhereTheOpaqueOneIs) {
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "see-through" : "opaque");
        Driver driver;
        Shopper{driver}.open_store(Holiday::None, [&](GlobalState& global) {
            global.settings.transp_wins = transparent;
            global.progress.money = 500;
        });
        const auto& shapes = driver.look().shapes;
        const double top = transparent ? 177 : 175;
        EXPECT_TRUE(std::ranges::any_of(shapes, [&](const FakeCanvas::DrawnShape& shape) {
            return shape.bounds.left == 575 && shape.bounds.top == top && shape.bounds.right == 885;
        })) << "the ground of the second card";
        // Both edges count as hits, from 407 to 487, for either style, although the see-through
        // card is drawn 2 units lower.
        for (const auto& [y, hit] : {std::pair{406.0, false}, {407.0, true}, {487.0, true}, {488.0, false}}) {
            driver.click(Vec2{700, y});
            EXPECT_EQ(driver.sees("Are you sure you want"), hit) << y;
            // The question would cover the list and swallow the next click.
            if (hit) driver.click("Cancel");
        }
    }
}

TEST(StoreFrame, TheJapaneseFeaturedTabSaysRecommended) {
    Driver driver;
    driver.lang = Lang::Japanese;
    Shopper{driver}.open_store(Holiday::None);
    EXPECT_TRUE(driver.sees("おすすめ"));
}

}  // namespace
}  // namespace pockmire
