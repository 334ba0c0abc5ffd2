/*
 * Plays whole launches and returns from a run, and checks which windows come up, in what order and
 * in which frame. A save, a server reply or the machine's state is set up first, then launch,
 * open_menu or come_back_from_a_run brings the game to the menu room. The timing tests count
 * single frames, since a window fades to black, hands over and clears before it takes input, so a
 * change of one frame in a fade breaks them.
 */
#include <gmock/gmock.h>

#include "harness/run_script.hpp"
#include "menu/menu.hpp"
#include "menu/menu_player.hpp"
#include "online/services.hpp"

namespace pockmire {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct StartUpChainTest : testing::Test, MenuPlayer {
    // Changes the money in the save's text without going through the game, so that reading the
    // save throws. It needs a save written with rich, whose 4321 is the number looked for; the
    // loop ends since 9999 brings no new match.
    void tamper() {
        std::string& text = files.contents.at(std::string(kSaveFile));
        for (std::size_t at = text.find("4321"); at != std::string::npos; at = text.find("4321"))
            text.replace(at, 4, "9999");
        ASSERT_ANY_THROW(static_cast<void>(saved()));
    }
    static void rich(GlobalState& global) { global.progress.money = 4321; }
};

TEST_F(StartUpChainTest, AFirstLaunchLeadsThroughTheTutorialToALiveMenu) {
    launch();
    ASSERT_TRUE(reaches("Select Language"));
    click("Accept");
    ASSERT_TRUE(reaches("What's your name?"));
    click(Vec2{960, 580});
    enter_text(" Ada B! ");
    EXPECT_EQ(save_file().text("GOI", "PDN").value_or(""), "") << "only Accept saves the name";
    click("Accept");
    ASSERT_TRUE(reaches("Could not connect"));
    click("Skip");

    ASSERT_TRUE(reaches("Would you like to try the tutorial?"));
    click("Yes");
    // A detour through another screen must not lose the answer: Play still leads to the tutorial's
    // line.
    click(kMainInformation.box.centre());
    click("< Back");
    click("Play");
    ASSERT_TRUE(sees("Now let's get started."));
    click("Tutorial");
    frames(14);
    ASSERT_EQ(room<Menu>(), nullptr);
    EXPECT_EQ(global().rm, RoomId::lv1);
    EXPECT_EQ(save_file().number("GOI", "GTI"), 15);

    // Ends when the run returns to the menu or the save's tutorial number drops from 15 to 0; the
    // bound keeps a stuck tutorial from looping for ever.
    for (int move = 0; move < 20'000 && room<Menu>() == nullptr && save_file().number("GOI", "GTI") != 0;
         ++move)
        follow_tutorial(*this);
    come_back_from_a_run();
    EXPECT_TRUE(main_menu_is_live());

    launch();
    ASSERT_TRUE(reaches("Could not connect")) << "nothing else is asked twice";
    EXPECT_EQ(global().settings.username, "AdaB");
}

TEST_F(StartUpChainTest, TheSystemsLanguageIsProposedButNotSaved) {
    for (const auto& [code, title] :
         {std::pair{"ja", "言語を選択する"}, {"es", "Seleccione Idioma"}, {"fr", "Select Language"}}) {
        // Each pass launches again without accepting, so a language saved by the pass before would
        // show up as the wrong title. French has no title of its own here and falls back to the
        // English one.
        system.about.language = code;
        launch();
        EXPECT_TRUE(reaches(title)) << code;
    }
}

TEST_F(StartUpChainTest, APlayerWithANameIsNotAskedForItAfterTheLanguage) {
    lang = Lang::NotChosen;
    open_menu();
    click("Accept");
    frames(16);
    EXPECT_TRUE(sees("Check Updates"));
}

TEST_F(StartUpChainTest, TheMenuWaitsForTheConfigurationAndIsLiveThirtyFramesAfterIt) {
    serve(ver, 0, Holiday::Summer);
    web.silent = true;
    write_save();
    launch();
    frames(100);
    EXPECT_TRUE(black());
    EXPECT_EQ(look().ring_degrees.size(), 2U);
    EXPECT_TRUE(audio.played.empty());

    web.silent = false;
    // The pointer rests here without a press, so the hover's tick gives away the first frame in
    // which the menu takes input: the 30th, not the 29th.
    input.touches[0].at = kMainPlay.box.centre();
    frames(29);
    EXPECT_EQ(heard(Sound::menu_cansel), 0);
    frames();
    EXPECT_EQ(heard(Sound::menu_cansel), 1);
    EXPECT_TRUE(audio.is_playing(Sound::EventSummer));
    EXPECT_THAT(web.requests, Contains(HasSubstr(kOpenLog)));
}

TEST_F(StartUpChainTest, OnlyTheConfigurationReplyStartsTheMenusMusic) {
    const auto music = [this]() -> std::optional<Sound> {
        for (const auto& instance : audio.playing) {
            if (sound_info(instance.sound).music) return instance.sound;
        }
        return std::nullopt;
    };
    // Offline no configuration is asked for, and the menu stays silent.
    open_menu();
    ASSERT_TRUE(main_menu_is_live());
    EXPECT_EQ(music(), std::nullopt) << "after a launch";
    come_back_from_a_run();
    ASSERT_TRUE(main_menu_is_live());
    EXPECT_EQ(music(), std::nullopt) << "back from a run";

    // A failed request starts it as well as an answer does.
    web.connected = true;
    come_back_from_a_run();
    EXPECT_EQ(music(), Sound::Menu);
    serve(ver, 0, Holiday::Halloween);
    come_back_from_a_run();
    EXPECT_EQ(music(), Sound::EventHalloween);
    EXPECT_TRUE(main_menu_is_live());
}

TEST_F(StartUpChainTest, ANewerVersionOverridesTheSwitchedOffUpdateCheck) {
    serve(0.2);
    open_menu();
    EXPECT_TRUE(reaches("An available update was found."));
}

TEST_F(StartUpChainTest, DeletingATamperedSaveLeadsToAFirstLaunch) {
    write_save(rich);
    tamper();
    launch();
    ASSERT_TRUE(reaches("corrupted"));
    click("Yes");
    ASSERT_TRUE(until_seen("successfully"));
    click("Accept");
    EXPECT_TRUE(reaches("Select Language"));
    EXPECT_EQ(saved(), Progress{});
}

TEST_F(StartUpChainTest, ASaveTamperedWithDuringARunIsCaughtOnTheWayBack) {
    open_menu(rich);
    // The game is already running with the good save, so the change can be found only by reading
    // the file again on the way back to the menu.
    tamper();
    come_back_from_a_run();
    ASSERT_TRUE(sees("corrupted"));
    click("No");
    EXPECT_TRUE(game().ended());
}

TEST_F(StartUpChainTest, ASaveOfAnotherVersionIsCheckedFirst) {
    for (const auto& [version, question] : {std::pair{0.09, "an older"}, {0.2, "a newer"}}) {
        open_menu([over = version](GlobalState& global) { global.settings.over = over; });
        EXPECT_TRUE(sees(question));
    }
}

TEST_F(StartUpChainTest, AReturnFromARunAsksAndAnnouncesNothing) {
    open_menu();
    EXPECT_EQ(heard(Sound::menu_sel), 0);
    // The update check is on, a backup file lies there and the reply carries msg 1, yet the return
    // raises no window; the one request is for the version, and none goes to the open log.
    global().settings.checkupdate = true;
    files.write(kBackupFile, "");
    serve(ver, 1);
    come_back_from_a_run();
    frames();
    EXPECT_EQ(heard(Sound::menu_sel), 1);
    EXPECT_TRUE(main_menu_is_live());
    EXPECT_THAT(web.requests, testing::ElementsAre(HasSubstr(kVersionService)));
}

TEST_F(StartUpChainTest, CheckUpdatesFadesToTheUpdateWindowAndBringsItsNewsBack) {
    open_menu();
    serve(ver, 1);
    click("Check Updates");
    frames(15);
    EXPECT_TRUE(black());
    EXPECT_FALSE(sees("Checking for Update"));
    frames();
    EXPECT_TRUE(sees("Checking for Update"));
    EXPECT_THAT(look().ring_degrees, testing::ElementsAre(360, 18)) << "its first pass is in this frame";
    // 18 is the ring after one pass; it stays there for these 15 frames, as the window does not
    // work while the fade clears.
    frames(15);
    EXPECT_THAT(look().ring_degrees, testing::ElementsAre(360, 18)) << "and the next once it has cleared";
    ASSERT_TRUE(until_seen("You have the latest update."));
    click("Accept");
    ASSERT_TRUE(reaches("We are hosting a new event"));
    click("Accept");
    click("Website");
    EXPECT_THAT(system.links, testing::ElementsAre("https://news.example"));
}

TEST_F(StartUpChainTest, AFadeToTheMenuEndsInAFrameOfTheMenu) {
    open_menu();
    click("Check Updates");
    ASSERT_TRUE(until_seen("Could not connect"));
    click("Skip");
    // Pointing takes one frame, so 1 + 13 frames stay silent and the next is the 15th.
    point(kMainPlay.box.centre());
    audio.played.clear();
    frames(13);
    EXPECT_EQ(heard(Sound::menu_cansel), 0);
    frames();
    EXPECT_TRUE(black());
    EXPECT_EQ(heard(Sound::menu_cansel), 1) << "the 15th frame after the release is the menu's first";
}

TEST_F(StartUpChainTest, AnAnsweredWindowStartsItsFadeInTheFrameOfTheAnswer) {
    // The release makes the first of the 15 steps to black, so what follows comes in the 15th frame after it.
    const auto follows_in_fifteen = [this](std::string_view answer, std::string_view next) {
        click(answer);
        frames(14);
        // Seen too early is a failure as well: the next window has to appear in the frame of full
        // black, not before.
        if (sees(next)) return false;
        frames();
        return black() && sees(next);
    };
    launch();
    ASSERT_TRUE(reaches("Select Language"));
    EXPECT_TRUE(follows_in_fifteen("Accept", "What's your name?"));
    // The name window has to clear before its field takes a click.
    frames(15);
    click(Vec2{960, 580});
    enter_text("Ada");
    EXPECT_TRUE(follows_in_fifteen("Accept", "Checking for Update"));
    ASSERT_TRUE(reaches("Could not connect"));
    EXPECT_TRUE(follows_in_fifteen("Skip", "Check Updates"));
}

}  // namespace
}  // namespace pockmire
