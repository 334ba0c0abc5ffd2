/*
 * Starts runs from prepared progress, settings, platform and date, and checks what the run's setup
 * makes of them. What start() is given is applied before the run is built, so the tests then read
 * the finished setup, the settings it wrote back and the sounds of the opening. Only the holiday
 * test plays on to the end of a run, to see what is saved.
 */
#include <gtest/gtest.h>

#include "autoplay/trials.hpp"
#include "harness/run_script.hpp"

namespace pockmire {
namespace {

class RunSetUp : public testing::Test, public Driver {
protected:
    pockmire::Run& start(const Driver::Setup& setup) {
        start_run(setup);
        return run_of(*this);
    }
    // The gain of the first battle track played. Without one it is 0, which fails against the
    // gains expected below.
    [[nodiscard]] double battle_gain() const {
        for (const auto& played : audio.played) {
            if (played.sound == Sound::Battle) return played.gain;
        }
        return 0;
    }
};

// Copies the five upgradable stats into a tuple, so that two sets compare in one expectation and
// don't depend on a run that a later start() replaces.
auto values(const RunStats& stats) {
    return std::tuple(stats.stvel, stats.maxstam, stats.carriagelv, stats.powerupsluck, stats.playerrecovery);
}

TEST_F(RunSetUp, TheTutorialIgnoresTheChoicesAndUpgradesButTheDecoyKind) {
    const pockmire::Run& run = start([](GlobalState& global) {
        Progress& progress = global.progress;
        // Everything is upgraded and chosen away from the defaults, so a choice that leaked into
        // the tutorial would show. The choices themselves stay in the progress: the shoe is still
        // 11 afterwards.
        upgrade_fully(progress);
        progress.shoe = 11;
        progress.chara = progress.traveler = 3;
        progress.player_decoy = DecoyKind::Translucent;
        global.settings.tutorial = Tutorial::OpenSetup;
    });
    // Starting the run moves the tutorial on from its setup step.
    EXPECT_EQ(global().settings.tutorial, Tutorial::Start);
    EXPECT_EQ(run.setup.goddess->index, 0);
    EXPECT_EQ(run.setup.skin->index, 0);
    EXPECT_EQ(run.setup.carriage->index, 0);
    EXPECT_EQ(values(run.setup.stats), values(RunStats{}));
    EXPECT_EQ(run.setup.player_decoy, DecoyKind::Translucent);
    EXPECT_EQ(global().progress.shoe, 11);
    EXPECT_DOUBLE_EQ(battle_gain(), 0.5 * global().settings.mvol);
}

TEST_F(RunSetUp, UpgradesStopAtTheirCaps) {
    const RunStats top{.stvel = 12, .maxstam = 6, .carriagelv = 3, .powerupsluck = 4, .playerrecovery = 5};
    EXPECT_EQ(values(start([](GlobalState& global) { upgrade_fully(global.progress); }).setup.stats),
              values(top));
    // A stored level above the cap counts as the cap: 9 gives 6.
    EXPECT_EQ(start([](GlobalState& global) { global.progress.maxstam = 9; }).setup.stats.maxstam, 6);
}

TEST_F(RunSetUp, OressaQuietensTheMusicAndWelcomesWithAVoice) {
    for (const int goddess : {11, 12}) {
        start([&](GlobalState& global) {
            const Item& item = ItemCatalogue::item(ItemKind::Goddess, goddess);
            global.progress.grant(item);
            global.progress.select(item);
        });
        // Goddess 12 is there for comparison: her track plays at the full half of the music
        // volume, that of 11 at a third of it.
        const double divider = goddess == 11 ? 3 : 1;
        EXPECT_DOUBLE_EQ(battle_gain(), 0.5 * global().settings.mvol / divider) << goddess;
        EXPECT_EQ(audio.played.size(), 2U) << goddess;  // the track and one opening line
    }
}

TEST_F(RunSetUp, OnlyAMobileDeviceVibratesAndOnlyWhenAskedTo) {
    struct Case {
        PlatformCode platform;
        bool gp_vib;
        bool vibration;
    };
    for (const auto& [platform, gp_vib, vibration] :
         {Case{PlatformCode::Android, false, false}, Case{PlatformCode::IOS, true, true},
          Case{PlatformCode::Windows, true, false}}) {
        // Must be set before the start, since that is when the platform decides about vibration.
        system.about.code = platform;
        start([&](GlobalState& global) {
            global.settings.gp_vib = gp_vib;
            // Stored as the opposite of what is expected, so the test passes only if the start
            // writes the setting. On Windows it begins as true and has to become false, although
            // vibration was asked for.
            global.settings.vibration = !vibration;
        });
        EXPECT_EQ(global().settings.vibration, vibration) << static_cast<int>(platform);
    }
}

TEST_F(RunSetUp, ASummerRunPaysSummerCoinsAndAHalloweenDateHalloweenCoins) {
    struct Case {
        LocalTime date;
        HolidayNews news;
        Holiday holiday;
    };
    // The two November cases share a date: with the news unset the date brings Halloween, with the
    // news off there is no holiday at all.
    for (const auto& [date, news, holiday] : {Case{{2025, 7, 1}, HolidayNews::Summer, Holiday::Summer},
                                              Case{{2024, 11, 9}, HolidayNews::Unset, Holiday::Halloween},
                                              Case{{2024, 11, 9}, HolidayNews::Off, Holiday::None}}) {
        system.date = date;
        start_at_tier(*this, 0, [&](GlobalState& global) {
            global.eholiday = news;
            global.progress.m1hihgchests = 99999;
        });
        pockmire::Run& run = run_of(*this);
        ASSERT_EQ(run.setup.holidayevent, holiday);
        // Four coins in hand without playing for them. In the case without a holiday they must
        // reach neither purse.
        run.score.pointholiday = run.score.paidpointholiday = 4;
        get_crushed(*this);
        frames();
        // Needs this->, because the variable being declared already hides the method of the same
        // name.
        const Progress saved = this->saved();
        EXPECT_EQ(saved.evsummermoney, holiday == Holiday::Summer ? 4 : 0);
        EXPECT_EQ(saved.evhalloweenmoney, holiday == Holiday::Halloween ? 4 : 0);
    }
}

}  // namespace
}  // namespace pockmire
