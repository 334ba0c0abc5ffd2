/*
 * Works the settings rows, tabs and sub-windows with a scripted pointer, once with the menu as
 * host and once with the pause. A test calls open() to choose device and tab, clicks, and then
 * compares up to three views of one value: the word drawn on the row, the live settings() and
 * after_restart(), which loads the saved files into a second Driver. Comparing the last two
 * separates a change that is merely in force from one that is saved, which matters for the
 * language and filter windows, where saving waits for "Accept".
 */
#include <gtest/gtest.h>

#include "harness/window_host.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

// These go to settings_tab() as they are, so they must follow the order of the tabs.
constexpr int kGeneral = 0;
constexpr int kAudio = 1;
constexpr int kGameplay = 2;
constexpr int kGraphics = 3;

class SettingsIn : public testing::TestWithParam<WindowHost> {
protected:
    // The device is set before the window opens because the rows differ by device. The sounds made
    // on the way are cleared last, so a test counts just its own.
    void open(int tab, PlatformCode device = PlatformCode::Linux, const Driver::Setup& setup = {}) {
        driver.system.about.code = device;
        open_settings(driver, GetParam(), setup);
        driver.click(settings_tab(tab));
        driver.audio.played.clear();
    }

    Settings& settings() { return driver.global().settings; }

    /// What the game would start with, were it closed now.
    Settings after_restart() {
        // Only the system and the file contents carry over, so a value that lives just in the
        // running game does not show in the result.
        Driver next;
        next.system = driver.system;
        next.files.contents = driver.files.contents;
        next.launch();
        return next.global().settings;
    }

    /// The word on a row's control.
    std::string word(int row) {
        // Later texts lie on top, so the last one drawn close to the row's control wins. The
        // string stays empty if nothing is drawn there.
        std::string topmost;
        for (const auto& drawn : driver.look().texts) {
            if (Box::around(settings_row(row), 150, 5).contains(drawn.at)) topmost = drawn.text;
        }
        return topmost;
    }

    // Returns the gain of the first playing sound that is marked as music. It throws when there is
    // none, so silence cannot pass for a gain of 0.
    double music_gain() {
        for (const auto& playing : driver.audio.playing) {
            if (sound_info(playing.sound).music) return playing.gain;
        }
        throw std::runtime_error("no music plays");
    }

    Driver driver;
};

TEST_P(SettingsIn, EverySwitchTurnsAtOnceAndOutlivesARestart) {
    using enum PlatformCode;
    // Each entry names its device because the same setting moves between rows: gp_vib is row 3 on
    // Linux but row 0 on Android, and tb_on is row 0 on Linux but row 1 on IOS.
    const std::tuple<PlatformCode, int, int, std::string_view, OnOff Settings::*> switches[] = {
        {Linux, kGeneral, 1, "HighScore Auto-Share", &Settings::autoshare},
        {Linux, kGeneral, 2, "Check for Updates", &Settings::checkupdate},
        {Linux, kGameplay, 0, "Touch buttons", &Settings::tb_on},
        {Linux, kGameplay, 2, "Gamepad", &Settings::gp_on},
        {Linux, kGameplay, 3, "Gamepad Vibration", &Settings::gp_vib},
        {Linux, kGraphics, 0, "Full Screen", &Settings::sfullscreen},
        {Linux, kGraphics, 1, "Screen Shakes", &Settings::screenshake},
        {Linux, kGraphics, 2, "Transparent Store", &Settings::transp_wins},
        {Android, kGameplay, 0, "Device Vibration", &Settings::gp_vib},
        {IOS, kGameplay, 1, "Touch buttons", &Settings::tb_on},
        {Android, kGraphics, 0, "Stretched Screen", &Settings::sfullscreen},
    };
    for (const auto& [device, tab, row, label, field] : switches) {
        SCOPED_TRACE(label);
        open(tab, device);
        EXPECT_TRUE(driver.sees(label));
        const bool before = settings().*field;
        // Two clicks lead there and back, so turning on and turning off are both checked whatever
        // the setting starts with.
        for (const bool expected : {!before, before}) {
            driver.click(settings_row(row));
            EXPECT_EQ(word(row), expected ? "On" : "Off");
            EXPECT_EQ(settings().*field, expected);
            EXPECT_EQ(after_restart().*field, expected);
        }
    }
}

TEST_P(SettingsIn, ASwitchLeftAtAnOddNumberShowsOnAboveAHalfAndTurnsTo1) {
    // What an edited save file holds, the word shown, and what the first release stores.
    const std::tuple<double, std::string_view, double> stored[] = {
        {0.7, "On", 1}, {2, "On", 1}, {0.5, "Off", 1}, {-3, "Off", 1}, {1, "On", 0}};
    // Word and turn follow different rules. 0.7 and 2 already read "On", yet the first click
    // stores 1 and the word stays; 0.5 reads "Off" because "On" needs more than a half. Of these
    // numbers just the exact 1 turns to 0.
    for (const auto& [number, shown, released] : stored) {
        SCOPED_TRACE(number);
        open(kGraphics, PlatformCode::Linux,
             [&](GlobalState& global) { global.settings.screenshake = OnOff::stored(number); });
        EXPECT_EQ(word(1), shown);
        EXPECT_DOUBLE_EQ(after_restart().screenshake.number(), number) << "kept until changed";
        driver.click(settings_row(1));
        EXPECT_EQ(word(1), released == 1 ? "On" : "Off");
        EXPECT_DOUBLE_EQ(after_restart().screenshake.number(), released);
    }
}

TEST_P(SettingsIn, TheScreenSwitchMovesTheWindowAndFollowsASystemKey) {
    open(kGraphics);
    driver.click(settings_row(0));
    EXPECT_FALSE(driver.window.full);
    // Changes the window behind the settings' back; after the next frame both the row's word and
    // the save must have followed it.
    driver.window.full = true;
    driver.frames();
    EXPECT_EQ(word(0), "On");
    EXPECT_TRUE(after_restart().sfullscreen);

    // Set back by hand, since the last check wants to see that the Android row changes stretched
    // and leaves full alone.
    driver.window.full = false;
    open(kGraphics, PlatformCode::Android);
    driver.click(settings_row(0));
    EXPECT_TRUE(driver.window.stretched);
    EXPECT_FALSE(driver.window.full);
}

TEST_P(SettingsIn, ARowThatDependsOnASwitchIsDeadWhileThatIsOff) {
    open(kGameplay);
    driver.point(settings_row(1));
    driver.click(settings_row(1));
    EXPECT_EQ(word(1), "D-Pad");
    // A dead row is also silent, so neither pointing at it nor clicking it may add a sound.
    EXPECT_TRUE(driver.audio.played.empty());

    // This turns the touch buttons on, which wakes the row below, so the next click takes it from
    // "D-Pad" to "Joystick".
    driver.click(settings_row(0));
    driver.click(settings_row(1));
    EXPECT_EQ(word(1), "Joystick");
    EXPECT_EQ(after_restart().mobile_movement, MobileMovement::Joystick);

    driver.click(settings_row(2));
    driver.click(settings_row(3));
    EXPECT_TRUE(settings().gp_vib);
}

TEST_P(SettingsIn, ASliderTakesItsTenthFromThePointer) {
    // The values fit steps of 50 counted from 1175, rounded up to a tenth and held between 0 and
    // 1. For example, 1400 is 225 further, or 4.5 steps, which gives 0.5, while 1175 is still 0
    // and 1175.5 is already 0.1.
    const std::pair<double, double> bands[] = {{1625, 0.9}, {1625.5, 1}, {1175, 0},  {1175.5, 0.1},
                                               {1110, 0},   {1700, 1},   {1400, 0.5}};
    open(kAudio);
    int row = 0;
    for (const auto volume : {&Settings::mvol, &Settings::svol, &Settings::vvol}) {
        for (const auto& [x, value] : bands) {
            driver.click(Vec2{x, settings_row(row).y});
            EXPECT_DOUBLE_EQ(after_restart().*volume, value) << "row " << row << ", x " << x;
        }
        ++row;
    }
    // The table ends with 1400, so every slider was left at 0.5 and the sound of the last click
    // has to play at that gain.
    EXPECT_EQ(driver.audio.played.back().sound, Sound::menu_sel);
    EXPECT_DOUBLE_EQ(driver.audio.played.back().gain, 0.5);
}

TEST_P(SettingsIn, TheMusicFollowsItsSliderWhichKeepsThePressUntilItIsLetGo) {
    driver.web.connected = true;  // the menu's music starts with the reply to its configuration request
    open(kAudio);
    const double loudest = music_gain();
    // The press is held over several moves. At 1255, 80 past 1175 or 1.6 steps, the gain is
    // already 0.2 of the loudest, while the save keeps 1 until the release.
    driver.press(settings_row(0));
    driver.point({1255, settings_row(0).y});
    EXPECT_DOUBLE_EQ(music_gain(), 0.2 * loudest);
    EXPECT_DOUBLE_EQ(after_restart().mvol, 1);

    // Neither the slider below nor the tab may take the held press: svol stays 1, the audio tab
    // stays open, and the release saves 0.2.
    driver.point({1400, settings_row(1).y});
    driver.point(settings_tab(kGraphics));
    driver.release();
    EXPECT_TRUE(driver.sees("Music Volume"));
    EXPECT_DOUBLE_EQ(after_restart().mvol, 0.2);
    EXPECT_DOUBLE_EQ(settings().svol, 1);
}

TEST_P(SettingsIn, ALanguageShowsAtOnceAndIsSavedByAccept) {
    const std::pair<PlatformCode, Vec2> japanese[] = {{PlatformCode::Linux, {825, 590}},
                                                      {PlatformCode::Android, {745, 670}}};
    for (const auto& [device, circle] : japanese) {
        open(kGeneral, device);
        driver.click(settings_row(0));
        driver.click("Español");
        EXPECT_TRUE(driver.sees("Select Language")) << "only the circles take a press";
        driver.click(circle);
        EXPECT_TRUE(driver.sees("言語を選択する"));
        EXPECT_TRUE(driver.sees("ゲームデータ"));
        // The texts are Japanese by now, but the save still holds English until the button is
        // clicked, whose own word has changed as well.
        EXPECT_EQ(after_restart().lang, Lang::English);

        driver.click("承認");
        EXPECT_FALSE(driver.sees("言語を選択する"));
        EXPECT_EQ(word(0), "日本語");
        EXPECT_EQ(after_restart().lang, Lang::Japanese);
    }
}

TEST_P(SettingsIn, EachFilterIsInForceAtOnceAndSavedByAccept) {
    // The boxes stand 95 apart in the order of these fields, so vorecensu, the second, is at 435.
    double y = 340;
    for (const auto filter : {&Settings::gorecensu, &Settings::vorecensu, &Settings::underwearcensu,
                              &Settings::nudecensu, &Settings::dirtycensu}) {
        open(kGraphics);
        driver.click("Edit");
        driver.click(Vec2{830, y});
        EXPECT_TRUE(settings().*filter);
        EXPECT_TRUE(driver.sees(Sprite::check_mark));
        EXPECT_FALSE(after_restart().*filter);
        driver.click("Accept");
        EXPECT_FALSE(driver.sees("Mark to Censor Content"));
        EXPECT_TRUE(after_restart().*filter);
        y += 95;
    }
}

TEST_P(SettingsIn, EveryReleaseInTheLanguageAndFilterWindowsSelectsEvenWhileBackSounds) {
    // "No" in the erase-data window sounds menu_back, which still plays while the next windows take releases.
    const auto after_a_no = [this](int tab, Vec2 opener) {
        open(kGeneral);
        driver.click("Delete");
        driver.click("No");
        if (tab != kGeneral) driver.click(settings_tab(tab));
        driver.click(opener);
    };
    const auto selects = [this](Vec2 at) {
        driver.audio.played.clear();
        // Without the back sound still playing, the counts below would say nothing about a click
        // made during it.
        EXPECT_TRUE(driver.audio.is_playing(Sound::menu_back));
        driver.click(at);
        return driver.heard(Sound::menu_sel) == 1 && driver.heard(Sound::menu_back) == 0;
    };
    after_a_no(kGeneral, settings_row(0));
    EXPECT_TRUE(selects({825, 445})) << "English, the language already chosen";
    EXPECT_TRUE(selects({825, 520})) << "Español";
    EXPECT_EQ(settings().lang, Lang::Spanish);
    EXPECT_TRUE(selects({960, 770})) << "Accept";
    // The title is looked up in Spanish because that language has been in force since the second
    // click.
    EXPECT_FALSE(driver.sees("Seleccione Idioma"));

    after_a_no(kGraphics, settings_row(3));
    EXPECT_TRUE(selects({830, 340})) << "Gore";
    EXPECT_TRUE(selects({960, 860})) << "Accept";
    EXPECT_FALSE(driver.sees("Mark to Censor Content"));
}

TEST_P(SettingsIn, AFilterLeftAtAnOddNumberIsUnmarkedAndTurnsTo1) {
    // A switch reads "On" for both numbers, but a filter is marked for neither, and its first
    // click stores exactly 1.
    for (const double number : {0.7, 2.0}) {
        open(kGraphics, PlatformCode::Linux,
             [&](GlobalState& global) { global.settings.vorecensu = Filter::stored(number); });
        driver.click("Edit");
        EXPECT_FALSE(driver.sees(Sprite::check_mark)) << number;
        driver.click(Vec2{830, 435});
        EXPECT_TRUE(driver.sees(Sprite::check_mark)) << number;
        driver.click("Accept");
        EXPECT_DOUBLE_EQ(after_restart().vorecensu.number(), 1) << number;
    }
}

TEST_P(SettingsIn, ASubWindowKeepsThePointerFromTheSettingsUnderIt) {
    open(kGeneral);
    driver.click("Delete");
    // None of these three clicks may get through: the first would change the tab, the second turn
    // a switch and the third leave the settings. That "No" can still be clicked afterwards shows
    // the sub-window stayed open.
    driver.click(settings_tab(kAudio));
    driver.click(settings_row(1));
    driver.click("< Back");
    driver.click("No");
    EXPECT_FALSE(driver.sees("delete all game data"));
    EXPECT_EQ(word(1), "Off");
    EXPECT_TRUE(driver.files.exists(kSaveFile));
}

TEST_P(SettingsIn, ASubWindowTakesThePointerInTheFrameThatOpensIt) {
    open(kGeneral);
    driver.press(settings_row(3));  // "Delete"
    // Cleared after the press, so the one menu_cansel counted below belongs to the release.
    driver.audio.played.clear();
    driver.input.touches[0].at = kStandardDialog.first.centre();  // the finger leaves on "Yes"
    driver.release();
    EXPECT_TRUE(driver.sees("delete all game data"));
    EXPECT_EQ(driver.heard(Sound::menu_cansel), 1);
}

TEST_P(SettingsIn, OnlyAPauseRemembersTheTab) {
    open(kAudio);
    // Ends the sound of the tab click, so "< Back" is judged with no select sound still running.
    driver.audio.stop(Sound::menu_sel);
    driver.click("< Back");
    EXPECT_FALSE(driver.sees("Music Volume"));
    EXPECT_EQ(driver.heard(Sound::menu_back), 1);
    EXPECT_EQ(driver.heard(Sound::menu_sel), 0);
    reopen_settings(driver, GetParam());
    // A pause comes back to the audio tab, while the menu starts again on the general one, where
    // "Game Data" stands.
    EXPECT_TRUE(driver.sees(GetParam() == WindowHost::Pause ? "Music Volume" : "Game Data"));
}

// The returned name ends each test's name, as in Hosts/SettingsIn.OnlyAPauseRemembersTheTab/Pause,
// and gtest requires it to be unique.
INSTANTIATE_TEST_SUITE_P(Hosts, SettingsIn, testing::Values(WindowHost::Menu, WindowHost::Pause),
                         [](const auto& host) { return host.param == WindowHost::Menu ? "Menu" : "Pause"; });

}  // namespace
}  // namespace pockmire
