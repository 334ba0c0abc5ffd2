/*
 * Checks what the main menu opens, what it blocks meanwhile and how its event panels look and
 * react. Tests click items by position or label and then look for a title or sprite on the canvas,
 * or count sounds to learn whether a press was taken. Event states are either written into the
 * global state or sent as a server reply, and both reach the panels when the menu is entered.
 */
#include <gmock/gmock.h>

#include "menu/menu_player.hpp"
#include "ui/dialog.hpp"
#include "windows/page.hpp"

namespace pockmire {
namespace {

struct MainMenuTest : testing::Test, MenuPlayer {
    void open_with(EventNews vote, int feeding) {
        open_menu();
        global().ewhosnext = vote;
        global().voreevent = feeding;
        // Returning from a run enters the menu afresh with the two states set above.
        come_back_from_a_run();
    }
};

TEST_F(MainMenuTest, EachScreenOpensBlocksTheMenuAndLeadsBack) {
    const std::pair<Vec2, std::string_view> screens[] = {
        {kMainPlay.box.centre(), "HighScore:"},
        {kMainInformation.box.centre(), "Game Information"},
        {kStoreIcon, "Featured"},
        {kSettingsIcon, "Settings"},
        {kFeedingPanel, "Trick Or Treat"},
    };
    // The feeding state must be 1, or the last entry of the table would be a click on a locked
    // panel.
    open_with(EventNews::Off, 1);
    for (const auto& [item, title] : screens) {
        SCOPED_TRACE(title);
        click(item);
        ASSERT_TRUE(sees(title));
        EXPECT_FALSE(main_menu_is_live());
        click("< Back");
        EXPECT_FALSE(sees(title));
        EXPECT_TRUE(main_menu_is_live());
    }
}

TEST_F(MainMenuTest, ClosingAsksFirst) {
    open_menu();
    click(Vec2{954.5, 720});
    click(Vec2{965.5, 720});
    EXPECT_EQ(heard(Sound::menu_sel), 0) << "the gap between Store and Close is neither's";

    click(kCloseIcon);
    // Drops the sound of opening the dialog, so the counts below belong to Cancel alone.
    audio.played.clear();
    click("Cancel");
    EXPECT_EQ(heard(Sound::menu_back), 1);
    EXPECT_EQ(heard(Sound::menu_sel), 0);
    EXPECT_FALSE(game().ended());

    click(kCloseIcon);
    click("Close");
    EXPECT_TRUE(game().ended());
}

TEST_F(MainMenuTest, EventPanelsAreLiveOnlyWhileTheirEventsRun) {
    open_menu();
    EXPECT_FALSE(sees(Sprite::vote_panel));
    // The two panels differ when closed: the vote's is not drawn, while the feeding one stays in
    // sight under a lock. Neither takes a click.
    EXPECT_TRUE(sees("Coming Soon"));
    EXPECT_TRUE(sees(Sprite::lock));
    click(kVotePanel);
    click(kFeedingPanel);
    EXPECT_EQ(heard(Sound::menu_sel), 0);

    open_with(EventNews::On, 1);
    EXPECT_FALSE(sees(Sprite::lock));
    click(kVotePanel);
    EXPECT_TRUE(sees("Who's Next?"));
}

TEST_F(MainMenuTest, TheServerCanHideTheFeedingPanel) {
    web.connected = true;
    web.server = [](const std::string&) { return "ver=0.1&web=&url=&msg=0&hol=0&who=0&svo=0&tvo=0&"; };
    open_menu();
    EXPECT_TRUE(sees("Play"));
    EXPECT_FALSE(sees(Sprite::feeding_panel));
}

TEST_F(MainMenuTest, AFeedingStateBeyondOpenIsKeptAndLooksOpenButTakesNoPress) {
    web.connected = true;
    web.server = [](const std::string&) { return "ver=0.1&web=&url=&msg=0&hol=0&who=0&svo=1&tvo=2&"; };
    open_menu();
    // The 2 sent as tvo is kept as it is and not cut down to 1. The panel then looks open, with no
    // lock, yet a click does nothing.
    EXPECT_EQ(global().voreevent, 2);
    EXPECT_TRUE(sees("Limited Time"));
    EXPECT_FALSE(sees(Sprite::lock));
    // Counts black-tinted copies of the panel, which is how a live panel is darkened: one when it
    // takes presses, none in state 2.
    const auto shades = [this] {
        return std::ranges::count_if(look().sprites, [](const auto& drawn) {
            return drawn.sprite == Sprite::feeding_panel && drawn.style.tint == kBlack;
        });
    };
    click(kFeedingPanel);
    EXPECT_FALSE(sees("Trick Or Treat"));
    EXPECT_TRUE(main_menu_is_live());
    EXPECT_EQ(shades(), 0) << "not darkened as a live panel is";

    // With the server gone, the 1 written by open_with is not replaced by another reply.
    web.connected = false;
    open_with(EventNews::Off, 1);
    EXPECT_EQ(shades(), 1);
    click(kFeedingPanel);
    EXPECT_TRUE(sees("Trick Or Treat"));
}

TEST_F(MainMenuTest, TheSettingsAndTheStoreAlwaysOpenOnTheirFirstTab) {
    open_menu();
    for (const auto& [icon, tab] : {std::pair{kSettingsIcon, "Audio"}, {kStoreIcon, "Redeem"}}) {
        click(icon);
        // The number of drawn texts serves as the mark of a tab.
        const std::size_t first_tab = look().texts.size();
        click(tab);
        // If both tabs drew equally many texts, the comparison after reopening would prove
        // nothing, so the test stops here.
        ASSERT_NE(look().texts.size(), first_tab);
        click("< Back");
        click(icon);
        EXPECT_EQ(look().texts.size(), first_tab) << tab;
        click("< Back");
    }
}

TEST_F(MainMenuTest, TheReleaseThatOpensAPageAlsoGivesItsControlsTheirFirstHover) {
    struct Case {
        const char* screen;
        Vec2 item;
        Vec2 lift_at;  // a finger may leave anywhere once its press is taken
        int ticks_at_once;
    };
    const Case cases[] = {
        {"Game Information", kMainInformation.box.centre(), kPageBack.box.centre(), 1},
        {"Settings", kSettingsIcon, {755, 245}, 1},             // "Audio"
        {"Featured", kStoreIcon, {410, 447}, 1},                // the first card's price
        {"Featured", kStoreIcon, kCornerBack.box.centre(), 0},  // the frame's own controls wait
    };
    open_menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.lift_at.x);
        press(c.item);
        audio.played.clear();
        // The finger moves with no frame in between, so the release, the opening of the page and
        // the first hover fall together.
        input.touches[0].at = c.lift_at;
        release();
        ASSERT_TRUE(sees(c.screen));
        // A control of the page ticks in the opening frame, while the frame's back button gives 0
        // here and ticks one frame later. Either way the total is 1 after the next frame.
        EXPECT_EQ(heard(Sound::menu_cansel), c.ticks_at_once);
        frames();
        EXPECT_EQ(heard(Sound::menu_cansel), 1) << "it ticks once";
        // The screens do not share one back button, so both places are clicked, and the assertion
        // makes sure that the menu is back before the next case.
        click(kCornerBack.box.centre());
        click(kPageBack.box.centre());
        ASSERT_TRUE(main_menu_is_live());
    }
}

}  // namespace
}  // namespace pockmire
