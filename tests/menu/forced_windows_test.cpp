/*
 * Covers the windows that the menu opens by itself: the tutorial offer, the release notes and the
 * event message. Each test prepares the save, the backup file or the server's answer, opens the
 * menu and clicks through what appears. Many then launch again on the same files, because what
 * matters is which windows come back.
 */
#include <gmock/gmock.h>

#include "menu/menu_player.hpp"

namespace pockmire {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr std::string_view kWelcome = "Would you like to try the tutorial?";
constexpr std::string_view kReleaseNotes = "release notes available";

void newcomer(GlobalState& global) {
    global.settings.tutorial = Tutorial::Offer;
}

struct ForcedWindowsTest : testing::Test, MenuPlayer {
    void relaunch() {
        launch();
        // The windows appear 30 frames after a launch, so 32 are enough to see whether one comes.
        frames(32);
    }
};

TEST_F(ForcedWindowsTest, TheOfferWaitsUntilTheMenuHasClearedFromBlack) {
    write_save(newcomer);
    launch();
    frames(29);
    EXPECT_TRUE(sees("Play"));
    EXPECT_FALSE(sees(kWelcome));
    frames();
    EXPECT_TRUE(sees(kWelcome));
}

TEST_F(ForcedWindowsTest, ADeclinedTutorialIsNeverOfferedAgain) {
    for (const bool reads : {false, true}) {
        open_menu(newcomer);
        // The first No declines the tutorial; the second answer decides whether the information
        // page opens instead.
        click("No");
        click(reads ? "Yes" : "No");
        EXPECT_EQ(sees("Game Information"), reads);
        if (reads) click("< Back");
        EXPECT_TRUE(main_menu_is_live());
        relaunch();
        EXPECT_TRUE(main_menu_is_live());
    }
}

TEST_F(ForcedWindowsTest, OnlyTheGuidedButtonIsLiveAndAnAbandonedGuideStartsOver) {
    open_menu(newcomer);
    click("Yes");
    audio.played.clear();
    for (const Vec2 item : {kMainPlay.box.centre(), kStoreIcon, kCloseIcon, kSettingsIcon}) {
        point(item);
        click(item);
    }
    // Not even a hover sound is heard, so the other items are dead to the pointer as well as to
    // clicks.
    EXPECT_TRUE(audio.played.empty());

    click(kMainInformation.box.centre());
    click("< Back");
    click(kMainInformation.box.centre());
    EXPECT_TRUE(sees("to open the play menu."));
    click("Play");
    click("< Back");
    EXPECT_TRUE(sees("HighScore:"));

    // The guide was left before its end, so the stored state still asks for the offer.
    relaunch();
    EXPECT_TRUE(sees(kWelcome));
}

TEST_F(ForcedWindowsTest, TheReleaseNotesComeOnceAndBeforeTheEventMessage) {
    // In these tests the backup file's presence is what brings up the release notes.
    files.write(kBackupFile, "");
    serve(ver, 1);
    open_menu();
    ASSERT_TRUE(sees(kReleaseNotes));
    EXPECT_FALSE(main_menu_is_live());
    for (int news = 0; news < 2; ++news) {
        click("More Info");
        click("Accept");
        frames();
    }
    // The order of the links proves the order of the windows: the release notes first, then the
    // event.
    EXPECT_THAT(system.links,
                ElementsAre(EndsWith("/games/pockmire/releases"), EndsWith("/games/pockmire/event")));
    EXPECT_TRUE(main_menu_is_live());

    relaunch();
    // The event message returns at the next launch, while the release notes no longer stand before
    // it.
    EXPECT_TRUE(sees("We are hosting a new event"));
}

TEST_F(ForcedWindowsTest, TheReleaseNotesWaitForTheTutorial) {
    files.write(kBackupFile, "");
    open_menu(newcomer);
    click("No");
    click("No");
    EXPECT_TRUE(main_menu_is_live());
    // The notes do not follow the declined offer in the same session; they wait for the next
    // launch.
    relaunch();
    EXPECT_TRUE(sees(kReleaseNotes));
}

TEST_F(ForcedWindowsTest, TheVotesAnnouncementLeadsToTheVoteAndTheOfferWaits) {
    serve(ver, 2);
    open_menu(newcomer);
    click("More Info");
    EXPECT_TRUE(sees("Who's Next?"));
    EXPECT_FALSE(sees(kWelcome));

    web.connected = false;
    ASSERT_TRUE(until_seen("Could not connect"));
    click(kStandardDialog.second.centre());
    frames();
    // One more message may still cover the offer, and it is accepted just in that case.
    if (!sees(kWelcome)) click("Accept");
    frames();
    EXPECT_TRUE(sees(kWelcome));
}

TEST_F(ForcedWindowsTest, AnUnknownEventCanOnlyBeAccepted) {
    serve(ver, 3);
    open_menu();
    click("More Info");
    // More Info has nowhere to lead for this event, so no link opens and the window waits for
    // Accept.
    EXPECT_TRUE(system.links.empty());
    click("Accept");
    EXPECT_TRUE(main_menu_is_live());
}

}  // namespace
}  // namespace pockmire
