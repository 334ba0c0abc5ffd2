/*
 * Opens the information window over the menu and over a pause and checks which controls it
 * explains. The tests change the fake input, let frames run or tap a key, and then read back the
 * texts that were drawn. A new Driver for every host or language keeps one pass from affecting the
 * next.
 */
#include <gtest/gtest.h>

#include "harness/window_host.hpp"

namespace pockmire {
namespace {

bool shows_letter(Driver& driver, std::string_view letter) {
    // The whole drawn text has to equal the letter, so the "B" inside "< Back" does not count.
    return std::ranges::count(driver.look().texts, letter, &FakeCanvas::DrawnText::text) > 0;
}

TEST(Information, ExplainsTheControlsInUseAndClosesOnlyByBack) {
    for (const WindowHost host : {WindowHost::Menu, WindowHost::Pause}) {
        Driver driver;
        open_information(driver, host);
        EXPECT_TRUE(driver.sees("[Shift]"));

        driver.input.pads[0].connected = true;
        driver.frames();
        EXPECT_TRUE(driver.sees("[Left Stick]"));
        EXPECT_TRUE(shows_letter(driver, "B"));

        // Clearing every slot first leaves kFirstShapesPad as the sole pad, so the stick is still
        // named while no "B" may be drawn.
        driver.input.pads = {};
        driver.input.pads[kFirstShapesPad].connected = true;
        driver.frames(2);
        EXPECT_TRUE(driver.sees("[Left Stick]"));
        EXPECT_FALSE(shows_letter(driver, "B"));

        driver.input.pads = {};
        driver.tap(Key::Escape);
        EXPECT_TRUE(driver.sees("[Shift]"));

        driver.click("< Back");
        EXPECT_FALSE(driver.sees("Game Information"));
        EXPECT_TRUE(driver.sees(host == WindowHost::Menu ? "Play" : "Resume"));
    }
}

TEST(Information, BackSoundsOnlyItsOwnSound) {
    for (const WindowHost host : {WindowHost::Menu, WindowHost::Pause}) {
        Driver driver;
        open_information(driver, host);
        driver.frames(FakeAudio::kSoundFrames + 1);  // the select sound of the press that opened it is over
        driver.audio.played.clear();
        driver.click("< Back");
        EXPECT_EQ(driver.heard(Sound::menu_back), 1);
        EXPECT_EQ(driver.heard(Sound::menu_sel), 0);
    }
}

TEST(Information, AMobileDeviceShowsItsTouchControlsInEveryLanguageEvenWithAPad) {
    for (const Lang lang : {Lang::English, Lang::Spanish, Lang::Japanese}) {
        Driver driver;
        driver.lang = lang;
        driver.system.about.code = PlatformCode::IOS;
        driver.input.pads[0].connected = true;
        open_information(driver, WindowHost::Menu);
        EXPECT_TRUE(shows_letter(driver, "<"));
        EXPECT_TRUE(shows_letter(driver, ">"));
        // Not a single bracket may be drawn, which rules out "[Shift]" and "[Left Stick]" alike
        // although a pad is connected.
        EXPECT_FALSE(driver.sees("["));
    }
}

}  // namespace
}  // namespace pockmire
