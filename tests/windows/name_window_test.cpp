/*
 * Drives the window that asks for a name while the save holds an empty one. The fixture writes
 * such a save and launches, so a test starts with the question on screen. Clicking the field opens
 * a text dialog, and "Accept" responds once such a dialog has been confirmed. A second launch() on
 * the same driver shows what reached the save.
 */
#include <gtest/gtest.h>

#include "harness/driver.hpp"

namespace pockmire {
namespace {

constexpr Vec2 kField{960, 580};

class NameWindow : public testing::Test {
protected:
    NameWindow() {
        driver.write_save([](GlobalState& global) { global.settings.username = ""; });
        launch();
    }

    void launch() {
        driver.launch();
        driver.frames(60);
    }

    bool asks_for_a_name() { return driver.sees("What's your name?"); }

    Driver driver;
};

TEST_F(NameWindow, AcceptIsDeadUntilADialogIsConfirmed) {
    driver.click(kField);
    // Escape drops the typed text, so there is still no name and the question outlasts the click
    // on "Accept".
    driver.input.typed = "Ana";
    driver.tap(Key::Escape);
    driver.click("Accept");
    driver.frames(60);
    EXPECT_TRUE(asks_for_a_name());

    // Spaces, punctuation and the accented letter are dropped, so " Ana María! " becomes
    // "AnaMara". Nothing is left of "¿?", which gives "Player", as "0" does.
    for (const auto& [typed, name] :
         {std::pair{"0", "Player"}, {" Ana María! ", "AnaMara"}, {"¿?", "Player"}}) {
        driver.click(kField);
        driver.enter_text(typed);
        EXPECT_TRUE(driver.sees(name)) << typed;
    }
}

TEST_F(NameWindow, AcceptIsFaintInItsBoxEdgeAndWordAlikeUntilThereIsAName) {
    constexpr Box kAcceptBox{760, 710, 1160, 830};
    const auto alphas = [&] {
        const FakeCanvas& canvas = driver.look();
        std::vector<double> seen;
        for (const auto& shape : canvas.shapes_at(kAcceptBox)) seen.push_back(shape.paint.alpha);
        seen.push_back(std::ranges::find(canvas.texts, "Accept", &FakeCanvas::DrawnText::text)->style.alpha);
        return seen;
    };
    driver.point(kField);
    EXPECT_EQ(alphas(), std::vector({0.3, 0.3, 0.3}));
    driver.click(kField);
    driver.enter_text("Ana");
    EXPECT_EQ(alphas(), std::vector({0.6, 0.8, 0.8}));
}

TEST_F(NameWindow, ItsButtonsSoundAlsoWhileTheBackSoundPlays) {
    driver.click(kField);
    driver.tap(Key::Escape);
    ASSERT_TRUE(driver.audio.is_playing(Sound::menu_back));
    driver.audio.played.clear();
    driver.click(kField);
    EXPECT_EQ(driver.heard(Sound::menu_sel), 1);
}

TEST_F(NameWindow, OnlyAcceptSavesTheName) {
    // The pass without "Accept" must come first, because the accepted one leaves "Ana" in the save
    // and the question no longer appears.
    for (const bool accepted : {false, true}) {
        driver.click(kField);
        driver.enter_text("Ana");
        if (accepted) driver.click("Accept");
        launch();
        EXPECT_EQ(driver.global().settings.username, accepted ? "Ana" : "");
        EXPECT_NE(asks_for_a_name(), accepted);
    }
}

}  // namespace
}  // namespace pockmire
