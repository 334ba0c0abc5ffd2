/*
 * Drives the play setup screen in the whole game, with clicks, typed text and restarts, and checks
 * what it shows, saves and starts. The fixture opens the screen from the main menu and then
 * forgets the sounds heard so far, so a test counts the ones it causes itself. What must last is
 * read back from the save or after another launch.
 */
#include <gtest/gtest.h>

#include "harness/driver.hpp"
#include "run/control.hpp"

namespace pockmire {
namespace {

constexpr Vec2 kSkinLeft{175, 597};
constexpr Vec2 kSkinRight{500, 597};
constexpr Vec2 kStageLeft{722, 389};
constexpr Vec2 kStageRight{1642, 389};
constexpr Vec2 kGoddessLeft{620, 730};
constexpr Vec2 kGoddessRight{1235, 730};
constexpr Vec2 kCarriageLeft{1355, 730};
constexpr Vec2 kCarriageRight{1745, 730};

struct PlaySetupTest : testing::Test, Driver {
    void open(const Driver::Setup& setup = {}) {
        open_menu(setup);
        click("Play");
        audio.played.clear();
    }
    // Counts locks over the whole picture, the main menu behind included, so a test can rely on
    // the difference and not on the number itself.
    auto padlocks() {
        return std::ranges::count(look().sprites, Sprite::lock, &FakeCanvas::DrawnSprite::sprite);
    }
    bool reaches_run() {
        return until([&] { return room<Control>() != nullptr; }, 20);
    }
};

// From the first entry, left has to wrap to the last one and right back to the first, which is why
// the progress matches the snapshot after each pair of clicks.
TEST_F(PlaySetupTest, ArrowsWrapBothWaysAndSaveNothing) {
    const struct {
        Vec2 left, right;
        const char* last;
    } choosers[] = {
        {kSkinLeft, kSkinRight, "Quarn[Halloween] A"},
        {kStageLeft, kStageRight, "Graveyard"},
        {kGoddessLeft, kGoddessRight, "Oressa[Halloween] A"},
        {kCarriageLeft, kCarriageRight, "Traveler[Halloween] A"},
        {{620, 872}, {1122, 872}, "Invulnerable#Decoys"},
        {{1242, 872}, {1745, 872}, "Invulnerability#Totems"},
    };
    open();
    const Progress before = global().progress;
    const int writes = files.writes;
    for (const auto& [left, right, last] : choosers) {
        click(left);
        EXPECT_TRUE(sees(last)) << last;
        click(right);
        EXPECT_EQ(global().progress, before) << last;
    }
    // Six choosers with two clicks each make 6 * 2 = 12.
    EXPECT_EQ(heard(Sound::menu_sel), 12);
    click("< Back");
    EXPECT_FALSE(sees("HighScore:"));
    EXPECT_EQ(heard(Sound::menu_back), 1);
    EXPECT_EQ(files.writes, writes);
}

TEST_F(PlaySetupTest, AnyItemThatIsNotOwnedLocksPlay) {
    for (const Vec2 arrow : {kSkinRight, kStageRight, kGoddessRight, kCarriageRight}) {
        open();
        const auto before = padlocks();  // the main menu shows through
        click(arrow);
        EXPECT_EQ(padlocks(), before + 1);
        audio.played.clear();
        click("Play");
        EXPECT_FALSE(reaches_run());
        EXPECT_TRUE(audio.played.empty());
    }
}

TEST_F(PlaySetupTest, PlaySavesTheChoiceAndEntersItsStage) {
    // Left from the first stage wraps to stage 6, which has to be owned here or Play stays locked.
    open([](GlobalState& state) { state.progress.grant(ItemCatalogue::item(ItemKind::Stage, 6)); });
    click(kStageLeft);
    click("Play");
    EXPECT_EQ(saved().map, 6);
    ASSERT_TRUE(reaches_run());
    EXPECT_EQ(global().rm, RoomId::lv6);
    EXPECT_EQ(global().settings.tutorial, Tutorial::Finished);
}

TEST_F(PlaySetupTest, ARepeatedTutorialIgnoresTheChoiceAndIsForgottenAtARestart) {
    open();
    // The arrow moves the choice to stage 6, yet the run opens in lv1, and stage 6 is still the
    // choice after the restart.
    click(kStageLeft);
    click("Tutorial");
    ASSERT_TRUE(reaches_run());
    EXPECT_EQ(global().rm, RoomId::lv1);
    EXPECT_EQ(global().settings.tutorial, Tutorial::Start);
    launch();
    EXPECT_EQ(global().settings.tutorial, Tutorial::Finished);
    EXPECT_EQ(global().progress.map, 6);
}

TEST_F(PlaySetupTest, ANewNameIsCleanedAndSavedAtOnceUnlessCancelled) {
    open();
    click("Runner");
    // The dialog is open now, so this click must not move the choice behind it from 0.
    click(kSkinRight);
    input.typed = "s";
    tap(Key::Escape);
    EXPECT_EQ(global().settings.username, "Runner");
    EXPECT_EQ(global().progress.chara, 0) << "the screen took a click through the dialog";

    click("Runner");
    enter_text(" Tiny Tim! ");
    EXPECT_TRUE(sees("TinyTim"));
    // Play was not pressed, so a name that survives this launch was saved by the dialog itself.
    launch();
    EXPECT_EQ(global().settings.username, "TinyTim");
}

TEST_F(PlaySetupTest, ShowsTheBestRunTheLevelsAndTheChosenKindsStock) {
    // The 47 shows because sttotems is the stock of the chosen kind, Stamina.
    open([](GlobalState& state) {
        Progress& progress = state.progress;
        progress.m1hihgchests = 321;
        progress.m1hightmin = 7;
        progress.m1hightsec = 5;
        progress.stvel = 3;
        progress.fortune = 1;
        progress.player_totem = TotemKind::Stamina;
        progress.sttotems = 47;
    });
    for (const char* text : {"[321]", "[07:05]", "47"}) EXPECT_TRUE(sees(text)) << text;
    // One teal shape for each level: stvel 3 and fortune 1 make 4.
    EXPECT_EQ(std::ranges::count(look().shapes, kTeal, [](const auto& shape) { return shape.paint.colour; }),
              4);
}

}  // namespace
}  // namespace pockmire
