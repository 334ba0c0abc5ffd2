/*
 * Plays a run from a chosen tier until the runner is crushed, then checks what the crush brings:
 * payment and saving, the record, the totem offer, the illustration and the game-over buttons. A
 * test prepares the progress through `start`, crushes the runner with `get_crushed` or
 * `crush_and_wait_for`, and compares the live run with the saved progress and with what was drawn
 * or played. The runner moves through the values of DeathPhase in turn, so clicks count only once
 * the awaited phase has been reached.
 */
#include <gtest/gtest.h>

#include "autoplay/trials.hpp"
#include "harness/run_script.hpp"
#include "run/control.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr Vec2 kUse = kSmallDialog.first.centre();
constexpr Vec2 kCancel = kSmallDialog.second.centre();
constexpr Vec2 kRetry{650, 817.5};
constexpr Vec2 kMainMenu{1270, 817.5};

class Death : public testing::Test, public Driver {
protected:
    /// No share gets in the way unless `setup` lowers the best run.
    pockmire::Run& start(int tier, const Driver::Setup& setup = {}) {
        // Drops the hook of an earlier pass before a new run is built; otherwise a case that pins
        // the clock would still be doing so in the next start.
        after_step = nullptr;
        start_at_tier(*this, tier, [&](GlobalState& global) {
            // A best this high can't be beaten by the few chests of these tests. The test's own
            // setup runs after it and may therefore lower it.
            global.progress.m1hihgchests = 99999;
            if (setup) setup(global);
        });
        return run_of(*this);
    }
    bool shows(std::string_view text) {
        return std::ranges::any_of(look().texts, [&](const auto& drawn) { return drawn.text == text; });
    }
    pockmire::Run& run() { return run_of(*this); }
    // Raises the run's total and the amount due at the next crush together. Collecting 30 and
    // later 5 pays 30 and then 5, while the total shown at the end is 35.
    void collect(Amount chests) {
        run().score.pointchest += chests;
        run().score.paidpointchest += chests;
    }
    void crush_and_wait_for(DeathPhase phase) {
        get_crushed(*this);
        await(*this, phase);
    }
};

TEST_F(Death, EveryCrushPaysWhatWasCollectedSinceTheLastAndSaves) {
    start(0, [](GlobalState& global) {
        global.progress.money = 7;
        global.progress.totems = 1;
        // Lower than the default of `start`, but still above the 35 chests of this run, so no
        // sharing comes before the game over.
        global.progress.m1hihgchests = 1000;
    });
    collect(30);
    crush_and_wait_for(DeathPhase::ReviveOffer);
    // 7 to begin with and 30 collected make 37; the second crush adds only the 5 collected since,
    // which makes 42.
    EXPECT_EQ(saved().money, 37);
    EXPECT_EQ(saved().total_deaths, 1);
    EXPECT_EQ(saved().totems, 1);
    click(kUse);
    EXPECT_TRUE(run().alive());
    // The totem is already gone from the saved progress after the click, without waiting for the
    // next crush.
    EXPECT_EQ(saved().totems, 0);

    collect(5);
    crush_and_wait_for(DeathPhase::GameOverScreen);
    EXPECT_EQ(saved().money, 42);
    EXPECT_EQ(saved().total_deaths, 2);
    EXPECT_EQ(run().score.used_totems, 1);
    frames(35);
    EXPECT_TRUE(shows("35"));  // the whole run's chests
}

TEST_F(Death, ABootLeavesEachSkinFlatInItsOwnPictureAndRhosasLineKnocksItOver) {
    const auto skins = ItemCatalogue::of(ItemKind::Skin);
    struct Case {
        int goddess;
        int skin;
    };
    std::vector<Case> cases;
    for (const Item& skin : skins) cases.push_back({0, skin.index});
    // The one pairing in which the runner must not be flattened; each skin before it meets goddess
    // 0.
    cases.push_back({14, 9});
    for (const auto& [goddess, index] : cases) {
        const Item& skin = ItemCatalogue::item(ItemKind::Skin, index);
        start(0, [&](GlobalState& global) {
            for (const Item* item : {&skin, &ItemCatalogue::item(ItemKind::Goddess, goddess)}) {
                global.progress.grant(*item);
                global.progress.select(*item);
            }
        });
        audio.played.clear();
        get_crushed(*this);
        const bool flattened = goddess == 0;
        // Gathers the crushed picture of any skin, not just the one worn, so a picture of the
        // wrong skin or a second one also fails the comparison.
        std::vector<Sprite> crushed;
        for (const auto& drawn : look().sprites)
            if (std::ranges::any_of(skins, [&](const Item& any) { return any.crushed == drawn.sprite; }))
                crushed.push_back(drawn.sprite);
        EXPECT_EQ(crushed, flattened ? std::vector{skin.crushed} : std::vector<Sprite>{}) << "skin " << index;

        const Runner& runner = run().runner;
        EXPECT_EQ(runner.sprite, flattened ? skin.crushed : skin.sprite) << "skin " << index;
        // The sign of the horizontal scale is left out of the comparison by taking its absolute
        // value. A runner knocked over keeps his own sprite and size and is turned by 90 degrees
        // to the side given by `facing()`.
        EXPECT_DOUBLE_EQ(std::abs(runner.scale.x), flattened ? 1 : plshsz);
        EXPECT_DOUBLE_EQ(runner.image_angle, flattened ? 0 : 90 * runner.facing());
        EXPECT_EQ(heard(Sound::Squish), flattened ? 1 : 0);
    }
}

TEST_F(Death, ANewBestNeedsMoreChestsOrAsManyInNoMoreTime) {
    struct Case {
        Amount chests;
        int seconds;
        bool best;
    };
    // The stored best is 50 chests in 1:30, which is 90 seconds. As many chests in 90 seconds
    // replace it, in 91 they don't, and 51 chests do so however long they took.
    for (const auto& [chests, seconds, best] :
         {Case{50, 90, true}, Case{50, 91, false}, Case{51, 500, true}}) {
        start(0, [](GlobalState& global) {
            global.progress.m1hihgchests = 50;
            global.progress.m1hightmin = 1;
            global.progress.m1hightsec = 30;
        });
        run().score.pointchest = chests;
        // Sets the clock again after the steps, at 30 frames a second, so the time taken to get
        // crushed doesn't change the result. The hook stays installed after this pass of the loop,
        // hence its own copy of `seconds`.
        after_step = [&, seconds = seconds] { run().clock.frames = seconds * 30; };
        get_crushed(*this);
        EXPECT_EQ(run().score.highscoreupdate, best) << chests << " in " << seconds;
        EXPECT_EQ(saved().m1hihgchests, best ? chests : 50);
    }
}

TEST_F(Death, ABestFromTheFirstCrushIsOfferedForSharingWhenTheRunEnds) {
    start(0, [](GlobalState& global) {
        global.progress.totems = 1;
        global.progress.m1hihgchests = 0;
        global.settings.autoshare = false;
    });
    collect(10);
    crush_and_wait_for(DeathPhase::ReviveOffer);
    click(kUse);
    // Nothing is collected between the two crushes, so the second one sets no record of its own.
    // The share phase appears only if the record of 10 from the first crush outlives the revival.
    crush_and_wait_for(DeathPhase::Share);
    frames();
    EXPECT_TRUE(sees("You have surpassed your record."));
}

TEST_F(Death, TheLastTotemOfTheChosenKindIsTheLastOffer) {
    start(0, [](GlobalState& global) {
        global.progress.totems = 1;
        // The five totems of each other kind must not lead to a second offer: once the single
        // normal one is used, the next crush ends the run.
        global.progress.sttotems = global.progress.intotems = 5;
    });
    crush_and_wait_for(DeathPhase::ReviveOffer);
    click(kUse);
    crush_and_wait_for(DeathPhase::GameOverScreen);
}

TEST_F(Death, EachKindOfTotemRevivesInItsOwnWay) {
    for (const TotemKind kind : {TotemKind::Normal, TotemKind::Stamina, TotemKind::Invulnerability}) {
        start(0, [&](GlobalState& global) {
            upgrade_fully(global.progress);
            global.progress.player_totem = kind;
            global.progress.stock(kind) = 2;
        });
        crush_and_wait_for(DeathPhase::ReviveOffer);
        // Leaves the stamina far from full, so that a full bar after the revival must come from
        // the totem.
        run().runner.playerstam = 10;
        const int facing = run().runner.facing();
        EXPECT_TRUE(sees(Sprite::powerups));
        click(kUse);
        EXPECT_EQ(run().runner.facing(), facing);
        EXPECT_DOUBLE_EQ(run().runner.image_angle, 0);
        // Comparing both sides as truth values checks each effect in both directions: it appears
        // with its own kind of totem and stays away with the other two.
        EXPECT_EQ(run().runner.playerstam == run().setup.stats.full_stamina(), kind == TotemKind::Stamina);
        EXPECT_EQ(run().powers.powershield.running(), kind == TotemKind::Invulnerability);
        EXPECT_EQ(saved().stock(kind), 1);
    }
}

TEST_F(Death, TheJapaneseOfferSetsTheNumberApartFromItsWords) {
    lang = Lang::Japanese;
    start(0, [](GlobalState& global) { global.progress.totems = 1; });
    crush_and_wait_for(DeathPhase::ReviveOffer);
    std::vector<std::pair<std::string, Vec2>> first_line;
    for (const auto& drawn : look().texts) {
        // Picks the pieces of the first line by their common height; the second line is drawn
        // elsewhere and is checked as a whole further down.
        if (drawn.at.y == 390) first_line.emplace_back(drawn.text, drawn.at);
    }
    ASSERT_EQ(first_line.size(), 3U);
    // Joined in drawing order the three pieces give the full sentence, and the growing x positions
    // show that they stand in that order on the screen as well.
    EXPECT_EQ(first_line[0].first + first_line[1].first + first_line[2].first, "トーテムを1つ使用");
    EXPECT_EQ(first_line[1].first, "1");
    EXPECT_LT(first_line[0].second.x, first_line[1].second.x);
    EXPECT_LT(first_line[1].second.x, first_line[2].second.x);
    EXPECT_TRUE(shows("すると死を回避できます。"));
}

TEST_F(Death, CancelEndsTheRunAndLeavesTheTotem) {
    start(0, [](GlobalState& global) { global.progress.totems = 1; });
    crush_and_wait_for(DeathPhase::ReviveOffer);
    audio.played.clear();
    click(kCancel);
    EXPECT_EQ(heard(Sound::menu_back), 1);
    EXPECT_EQ(run().death, DeathPhase::GameOverScreen);
    EXPECT_EQ(saved().totems, 1);
}

TEST_F(Death, OnlyAGoddessGrownPastOneAndAHalfIsIllustrated) {
    for (const auto& [tier, phase] :
         {std::pair{1, DeathPhase::GameOverScreen}, {2, DeathPhase::Illustration}}) {
        start(tier);
        get_crushed(*this);
        // Stops at whichever phase follows AwaitLift, which relies on the order of the
        // enumerators. A wrong phase then fails the comparison below instead of leaving the test
        // waiting for one that doesn't come.
        play_until(*this, [&] { return run().death > DeathPhase::AwaitLift; });
        EXPECT_EQ(run().death, phase) << tier;
    }
}

TEST_F(Death, TheGameOverButtonsWait35FramesAndLeaveThroughTheLoadRoom) {
    start(0, [](GlobalState& global) { global.progress.map = 4; });
    crush_and_wait_for(DeathPhase::GameOverScreen);
    frames(33);
    click(kRetry);  // pressed in frame 35
    EXPECT_EQ(context().room_change, RoomChange::None);
    // The same click is accepted now that the wait is over. The change leads to the load room,
    // while `rm` already names the stage to enter, here that of map 4.
    click(kRetry);
    EXPECT_EQ(context().room_change, RoomChange::Load);
    EXPECT_EQ(global().rm, stage_room(4));
    frames(3);
    EXPECT_EQ(run().setup.stage, StageId::Grass);
    // The retry has built a fresh run, which must be crushed once more before the other button can
    // be tried.
    EXPECT_EQ(run().death, DeathPhase::Alive);

    crush_and_wait_for(DeathPhase::GameOverScreen);
    frames(35);
    audio.played.clear();
    click(kMainMenu);
    EXPECT_EQ(heard(Sound::menu_back), 1);
    EXPECT_EQ(global().rm, RoomId::Menu);
}

}  // namespace
}  // namespace pockmire
