/*
 * Has a tier 2 goddess crush the runner and checks the illustration that follows: its length, its
 * sounds, its filters and the layers drawn on each stage. `crush` sets up goddess and stage and
 * returns once the phase has begun; most tests then play on to the Scroll step and count or
 * inspect the drawn sprites.
 */
#include <gtest/gtest.h>

#include "harness/run_script.hpp"

namespace pockmire {
namespace {

/// Crushed by a goddess at tier 2, who is then shown.
class Illustrated : public testing::Test, public Driver {
protected:
    void crush(int goddess, int stage = 1, const Driver::Setup& setup = {}) {
        start_at_tier(*this, 2, [&](GlobalState& global) {
            const Item& item = ItemCatalogue::item(ItemKind::Goddess, goddess);
            global.progress.grant(item);
            global.progress.select(item);
            global.progress.map = stage;
            // Keeps the run from setting a record; the test's own setup comes last and can
            // override any of this.
            global.progress.m1hihgchests = 99999;
            if (setup) setup(global);
        });
        get_crushed(*this);
        await(*this, DeathPhase::Illustration);
    }
    [[nodiscard]] const Illustration& scene() { return run_of(*this).illustration; }
    int sprites(Sprite sprite) {
        return static_cast<int>(std::ranges::count(look().sprites, sprite, &FakeCanvas::DrawnSprite::sprite));
    }
};

TEST_F(Illustrated, ItLastsNinetyThreeFramesAndTheScroll) {
    // Taking off the fixed 93 frames leaves 60, 139 and 100 for the scroll, so the length depends
    // on the goddess.
    for (const auto& [goddess, frames_shown] : {std::pair{16, 153}, {10, 232}, {0, 193}}) {
        crush(goddess);
        int shown = 1;  // the frame that entered the phase
        for (; run_of(*this).death == DeathPhase::Illustration; ++shown) frames();
        EXPECT_EQ(shown, frames_shown) << goddess;
    }
}

TEST_F(Illustrated, TheMusicStopsAtOnceAndTheEndIsHeardAtTheMusicVolume) {
    crush(11);
    frames();
    EXPECT_FALSE(audio.is_playing(Sound::Battle) || audio.is_playing(Sound::MegaBattle));
    audio.played.clear();
    play_until(*this, [&] { return run_of(*this).death == DeathPhase::GameOverScreen; });
    for (const Sound sound : {Sound::GameOver2, Sound::GameOver}) {
        ASSERT_EQ(heard(sound), 1);
        // The gain is compared with the music volume and not with that of the effects. The
        // assertion before it makes sure that the search finds a sound to read.
        EXPECT_DOUBLE_EQ(std::ranges::find(audio.played, sound, &FakeAudio::Played::sound)->gain,
                         global().settings.mvol);
    }
    EXPECT_EQ(heard(Sound::Crush), 1);
}

TEST_F(Illustrated, TheFiltersCoverTheirOwnParts) {
    struct Case {
        int goddess;
        Filter Settings::*filter;
        int patches;
        double stored = 1;
    };
    // A stored value of 1 turns a filter on, while 0.7 leaves it off and gives no patch even for a
    // goddess who has one.
    for (const auto& [goddess, filter, patches, stored] :
         {Case{0, &Settings::gorecensu, 1}, Case{3, &Settings::vorecensu, 1},
          Case{3, &Settings::gorecensu, 0}, Case{1, &Settings::underwearcensu, 1},
          Case{9, &Settings::gorecensu, 0}, Case{0, &Settings::gorecensu, 0, 0.7}}) {
        crush(goddess, 1, [&](GlobalState& global) {
            // All three filters are turned off before the one under test is set, so each patch
            // counted below comes from that filter.
            global.settings.gorecensu = global.settings.vorecensu = global.settings.underwearcensu = false;
            global.settings.*filter = Filter::stored(stored);
        });
        play_until(*this, [&] { return scene().cgaction == IllustrationStep::Scroll; });
        EXPECT_EQ(sprites(Sprite::censure), patches) << goddess;
        // The gore picture is drawn for goddesses 0 and 1 whether its filter is on or off; the
        // patch is added and doesn't replace it.
        EXPECT_EQ(sprites(Sprite::illustration_gore), goddess == 0 || goddess == 1 ? 1 : 0) << goddess;
    }
}

TEST_F(Illustrated, TheRoomStageShowsOnlyTheForegroundsMeantForIt) {
    // On stage 3 the foreground stays away for goddesses 0 and 13 but is still drawn for 3 and 14.
    for (const auto& [goddess, fronts] : {std::pair{0, 0}, {13, 0}, {3, 1}, {14, 1}}) {
        crush(goddess, 3);
        play_until(*this, [&] { return scene().cgaction == IllustrationStep::Scroll; });
        EXPECT_EQ(sprites(Sprite::illustration_front), fronts) << goddess;
    }
}

TEST_F(Illustrated, UnderTheTallGrassOnlyTheSkysUpperTwoRowsAreLaid) {
    // Goddess 0 appears on both stages, which shows that the clip depends on the stage and not on
    // her.
    for (const auto& [goddess, stage] : {std::pair{0, 4}, {8, 4}, {0, 1}}) {
        crush(goddess, stage);
        play_until(*this, [&] { return scene().cgaction == IllustrationStep::Scroll; });
        // Lets the scroll advance, so that the clip is checked against a picture that has moved.
        frames(20);
        const auto& drawn = look().sprites;
        const auto sky = std::ranges::find(drawn, Sprite::illustration_sky, &FakeCanvas::DrawnSprite::sprite);
        ASSERT_NE(sky, drawn.end());
        if (stage != 4) {
            EXPECT_FALSE(sky->clip);
            continue;
        }
        ASSERT_TRUE(sky->clip) << goddess;
        const Box& clip = *sky->clip;
        // The clip travels with the picture and keeps its height of 1652: at a scroll of 100 it
        // would reach from -100 to 1552.
        const double top = -scene().cgaction_y;
        EXPECT_EQ(std::tuple(clip.left, clip.top, clip.right, clip.bottom),
                  std::tuple(0, top, 1920, top + 1652));
        const auto forest =
            std::ranges::find(drawn, Sprite::illustration_forest, &FakeCanvas::DrawnSprite::sprite);
        ASSERT_NE(forest, drawn.end());
        EXPECT_FALSE(forest->clip) << "the clip ends with the sky";
    }
}

}  // namespace
}  // namespace pockmire
