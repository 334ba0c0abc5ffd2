/*
 * Runs start-up and reload against a fake platform and checks both the state they return and the
 * raw keys they leave in the save file. The usual path is that started() writes or reads the save,
 * a test then edits or removes the file, and a second started() or a reload_gamedata() has to cope
 * with the result. Files, window and system date are shared members of the fixture, so a loop
 * within one test has to reset them itself. The name and event tests at the end need no platform
 * and walk tables of inputs.
 */
#include "gamedata/start_up.hpp"

#include <gtest/gtest.h>

#include "gamedata/events.hpp"
#include "gamedata/name_rule.hpp"
#include "gamedata/save_edit.hpp"
#include "harness/driver.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

struct StartUp : testing::Test, FakePlatform {
    // Parses the save anew at each call, so it shows the latest write. The file must exist, as the
    // result of the read is dereferenced unchecked.
    Ini file() { return Ini(*files.read(kSaveFile)); }
};

TEST_F(StartUp, AFirstLaunchWritesTheDefaultsOfItsSystem) {
    for (const bool mobile : {false, true}) {
        // The fixture outlives the pass, so without this the mobile pass would find the desktop's
        // save and not be a first launch.
        files.remove(kSaveFile);
        // Starting from false means that a full window on the desktop can have come only from the
        // calls below.
        window.full = false;
        system.about.code = mobile ? PlatformCode::Android : PlatformCode::Linux;
        GlobalState global = started(platform());
        EXPECT_TRUE(reload_gamedata(platform(), global).whole());
        EXPECT_EQ(window.full, !mobile);
        // The bool compares as 1 or 0: on Linux these two keys hold 1 and the two below hold 0,
        // and on Android it is the other way round.
        for (const char* key : {"GOF", "GOGV"}) EXPECT_EQ(file().number("GOI", key), !mobile) << key;
        for (const char* key : {"GOD", "GOTB"}) EXPECT_EQ(file().number("GOI", key), mobile) << key;
        EXPECT_EQ(file().number("GOI", "GTI"), 15);
        EXPECT_EQ(file().number("DTI", "DTY"), 2025);
        EXPECT_EQ(file().text("OSI", "OSL"), "en");
        EXPECT_TRUE(file().has("CPD5") && file().has("CPL5"));
        EXPECT_FALSE(file().has("SDI") || file().has("PDIHC"));  // nothing owned, nothing to vouch for
    }
}

TEST_F(StartUp, StoredSettingsAreCompletedAndBroughtIntoRange) {
    // The first start writes a complete save, which the edit below then spoils key by key.
    started(platform());
    edit_save_file(files, [](Ini& ini) {
        ini.erase("GOI", "GOTW");
        ini.erase("DTI", "DTD");
        for (const auto& [key, value] : {std::pair{"GOM", "1e9"},
                                         {"GOS", "nan"},
                                         {"GOV", "0.3"},
                                         {"GOL", "5"},
                                         {"GOD", "1"},
                                         {"GTI", "12"},
                                         {"GOA", "on"},
                                         {"PDN", " Ann Lee!"},
                                         {"WSL", "file:///etc"}}) {
            ini.set("GOI", key, value);
        }
    });
    // Moving the date tells a filled-in value from a stored one: the erased DTD becomes 2, the new
    // day, while DTY is still in the file and stays 2025.
    system.date = {2026, 1, 2};
    const Settings settings = started(platform()).settings;
    // Both 1e9, far above the range, and nan end as full volume, while 0.3 lies within the range
    // and is kept.
    EXPECT_DOUBLE_EQ(settings.mvol, 1);
    EXPECT_DOUBLE_EQ(settings.svol, 1);
    EXPECT_DOUBLE_EQ(settings.vvol, 0.3);
    EXPECT_EQ(settings.lang, Lang::English);
    EXPECT_EQ(settings.tutorial, Tutorial::Offer);
    // The space and the exclamation mark are dropped and the rest is kept, so a bad character does
    // not cost the player the whole name.
    EXPECT_EQ(settings.username, "AnnLee");
    EXPECT_EQ(settings.website, kWebsite);
    EXPECT_FALSE(settings.autoshare);
    EXPECT_EQ(file().text("GOI", "GOA"), "on") << "a key that is there is never overwritten at start";
    EXPECT_EQ(file().number("GOI", "GOD"), 0);
    EXPECT_EQ(file().number("GOI", "GOTW"), 1);
    EXPECT_EQ(file().number("DTI", "DTD"), 2);
    EXPECT_EQ(file().number("DTI", "DTY"), 2025);
}

TEST_F(StartUp, TheStoredTutorialStateRestartsTheGuideOrStaysFinished) {
    // A number below 0 counts as finished: kept as read, it would lock the play set-up to the tutorial with
    // no guide to say so. The file keeps what it holds.
    for (const auto& [stored, expected] : {std::pair{"-2", Tutorial::Finished},
                                           {"0", Tutorial::Finished},
                                           {"12", Tutorial::Offer},
                                           {"junk", Tutorial::Offer}}) {
        // Each stored value is tried on a fresh save, so no case depends on the one before it.
        files.remove(kSaveFile);
        GlobalState global = started(platform());
        edit_save_file(files, [&](Ini& ini) { ini.set("GOI", "GTI", stored); });
        // Even "junk" leaves the save whole: a bad value in this key falls back to the offer and
        // does not count as damage.
        EXPECT_TRUE(reload_gamedata(platform(), global).whole());
        EXPECT_EQ(global.settings.tutorial, expected) << stored;
        EXPECT_EQ(file().text("GOI", "GTI"), stored);
    }
}

TEST_F(StartUp, AnyBytesGiveTheDamagedState) {
    started(platform());
    const std::string whole = *files.read(kSaveFile);
    // The cases are an empty file, a save cut in half, a megabyte of open brackets, stray bytes,
    // and numbers that are infinite or not numbers. The length 19 is passed because the fourth
    // holds a zero byte, at which a plain C string would end.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() / 2), std::string(1 << 20, '['),
          std::string("[PDI]\n=\n\xff\0\n[DPLI]\nx", 19),
          std::string("[PDI]\nGPDM=1e999\n[DPLI]\nDPAD=nan")}) {
        files.write(kSaveFile, bytes);
        GlobalState global = started(platform());
        EXPECT_FALSE(reload_gamedata(platform(), global).whole());
        // Damage gives the default progress as a whole, never a mix of defaults and the parts that
        // could still be read.
        EXPECT_EQ(global.progress, Progress{});
    }
}

TEST_F(StartUp, AVanishedFileIsWrittenAnewWithItemsAndSettings) {
    GlobalState global = started(platform());
    global.progress.grant(ItemCatalogue::item(ItemKind::Stage, 3));
    global.settings.username = "Ann";
    // From here the state in memory is the sole copy of the item and the name, and the reload has
    // to write it out.
    files.remove(kSaveFile);
    EXPECT_TRUE(reload_gamedata(platform(), global).whole());
    // A new start has nothing but the rewritten file to read, so equal progress shows that the
    // file was complete.
    const GlobalState next = started(platform());
    EXPECT_EQ(next.progress, global.progress);
    EXPECT_EQ(next.settings.username, "Ann");
}

TEST_F(StartUp, OnADesktopTheMenuTakesTheStoredScreenModeOrStoresTheWindows) {
    for (const bool mobile : {false, true}) {
        files.remove(kSaveFile);
        system.about.code = mobile ? PlatformCode::IOS : PlatformCode::Linux;
        GlobalState global = started(platform());
        // The window and the stored key disagree on purpose: a desktop has to follow the key, and
        // mobile has to ignore it.
        window.full = false;
        edit_save_file(files, [](Ini& ini) { ini.set("GOI", "GOF", 1); });
        EXPECT_TRUE(reload_gamedata(platform(), global).whole());
        EXPECT_EQ(global.settings.sfullscreen, !mobile);

        edit_save_file(files, [](Ini& ini) { ini.erase("GOI", "GOF"); });
        window.full = true;
        // Cleared so that a true seen below comes from the window and is not left over from the
        // first half.
        global.settings.sfullscreen = false;
        EXPECT_TRUE(reload_gamedata(platform(), global).whole());
        EXPECT_EQ(global.settings.sfullscreen, !mobile);
        EXPECT_EQ(file().has("GOI", "GOF"), !mobile);
        // On the desktop the missing key is stored as 1 from the window's mode; on mobile the
        // reload leaves it missing.
        EXPECT_EQ(file().number("GOI", "GOF"), mobile ? std::nullopt : std::optional(1.0));
    }
}

TEST(NameRule, KeepsLettersAndDigitsThatFit) {
    // The limit is not a plain count of letters: WWWWabcd is cut to seven, while the nine of
    // AAAAAbcde all stay. A lone 0 gives an empty name but 00 is kept. In the last case the
    // dropped letters still use up room, as just abc of abcdef survives.
    const std::pair<const char*, const char*> cases[] = {
        {"WWWWabcd", "WWWWabc"},
        {"MMMmmmHHA", "MMMmmmH"},
        {"AAAAAbcde", "AAAAAbcde"},
        {"0", ""},
        {"00", "00"},
        {"ポックマイア", ""},
        {"ñññññññññññññññabcdef", "abc"},
    };
    for (const auto& [typed, name] : cases) EXPECT_EQ(clean_name(typed), name);
}

TEST(Events, TheServerDecidesAndElseTheCalendar) {
    struct Case {
        LocalTime day;
        HolidayNews news;
        Holiday expected;
    };
    using enum HolidayNews;
    // With no word from the server, Halloween runs from 16 October to 9 November, both included.
    // Off silences it within that span, and a named holiday holds on any date.
    for (const auto& [day, news, expected] : std::initializer_list<Case>{
             {{2024, 10, 15}, Unset, Holiday::None},
             {{2024, 10, 16}, Unset, Holiday::Halloween},
             {{2024, 11, 9}, Unset, Holiday::Halloween},
             {{2024, 11, 10}, Unset, Holiday::None},
             {{2024, 10, 20}, Off, Holiday::None},
             {{2024, 10, 20}, Summer, Holiday::Summer},
             {{2026, 1, 1}, Halloween, Holiday::Halloween},
         }) {
        EXPECT_EQ(event_switches({.eholiday = news}, day).holidayevent, expected)
            << day.month << '-' << day.day;
    }
    // The vote's last day by the calendar is 25 October; On and Off from the server override the
    // date in both directions.
    EXPECT_TRUE(event_switches({}, {2024, 10, 25}).whosnextevent);
    EXPECT_FALSE(event_switches({}, {2024, 10, 26}).whosnextevent);
    EXPECT_EQ(event_switches({}, {2024, 11, 5}).voreevent, FeedingEvent::Open);
    EXPECT_FALSE(event_switches({.ewhosnext = EventNews::Off}, {2024, 10, 20}).whosnextevent);
    EXPECT_TRUE(event_switches({.ewhosnext = EventNews::On}, {2026, 1, 1}).whosnextevent);
    // Here -1 closes the event in season and 1 opens it out of season, while 2 leaves it to the
    // calendar: open on 5 November, coming soon on 1 January.
    for (const auto& [news, day, expected] : {
             std::tuple{-1, LocalTime{2024, 11, 5}, FeedingEvent::ComingSoon},
             {1, {2026, 1, 1}, FeedingEvent::Open},
             {2, {2024, 11, 5}, FeedingEvent::Open},
             {2, {2026, 1, 1}, FeedingEvent::ComingSoon},
         }) {
        EXPECT_EQ(event_switches({.voreevent = news}, day).voreevent, expected) << news;
    }
}

}  // namespace
}  // namespace pockmire
