/*
 * Saves a game to fake files, then edits, forges, pads or removes the text and loads it again. The
 * SaveFile fixture starts each test with a full save in place: text() gives that file for editing,
 * and loads() reads it into `loaded`, to be compared with global.progress. NearTheLargestFile
 * works close to the size limit and also goes through the game's start-up. The last test needs no
 * file and checks only messages.
 */
#include "gamedata/save_file.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/start_up.hpp"
#include "harness/driver.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

class SaveFile : public testing::Test {
protected:
    SaveFile() {
        Progress& p = global.progress;
        // The values go to the fields of Progress by position, money first, so a field added or
        // moved among them shifts the rest. None is zero, so that a field lost in the save shows.
        p = {kMaxAmount, 5'000'000'001, 77, 3,    5,  1,  2, 3,  99, 4, 5, 6, 7, 8,
             12,         123,           59, 8300, 41, 17, 6, 16, 5};
        p.player_decoy = DecoyKind::Invulnerable;
        p.player_totem = TotemKind::Stamina;
        p.voreevent_gp = {100, 75, 30, 1, 0};
        for (const Item& item : ItemCatalogue::all()) p.grant(item);
        save_gamedata(files, global);
    }

    // The live contents, not a copy: a test that assigns to it changes the file that loads() reads
    // next.
    std::string& text() { return files.contents[std::string(kSaveFile)]; }
    bool loads() { return load_gamedata(files, loaded); }

    FakeFiles files;
    GlobalState global;
    Progress loaded;
};

TEST_F(SaveFile, EverythingComesBackExactly) {
    EXPECT_TRUE(loads());
    EXPECT_EQ(loaded, global.progress);
    const Ini ini(text());
    // Compared as text, since a longer spelling such as 0.30000000000000004 would also pass for
    // nearly the same number.
    EXPECT_EQ(ini.text("PDI", "GPDV"), "0.3");
    EXPECT_EQ(ini.number("CPL1", "CPAD"), -41);
    EXPECT_TRUE(ini.has("CPDHC5", "CPDM9"));
    EXPECT_TRUE(ini.has("CSD3", "CSDSESC"));
}

/// A system that writes 1.234.567,5 for 1234567.5.
struct CommaLocale {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // The locale owns the new facet and deletes it. A locale built this way has no name, so the C
    // library's is set separately below, to the first of these that is installed; with none of
    // them, the comma may be on the C++ side only.
    CommaLocale() : before(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) break;
        }
    }
    ~CommaLocale() {
        std::locale::global(before);
        std::setlocale(LC_ALL, "C");
    }

    std::locale before;
};

TEST_F(SaveFile, EverythingComesBackExactlyWhateverTheLocale) {
    const std::string written = text();
    const CommaLocale comma;
    // A save keeps what it finds in the old file, so that file goes first and the whole text is
    // written under this locale.
    files.remove(kSaveFile);
    save_gamedata(files, global);
    EXPECT_EQ(text(), written);
    EXPECT_TRUE(loads());
    EXPECT_EQ(loaded, global.progress);
}

TEST_F(SaveFile, ChangingOrRemovingAnyProtectedKeyIsDetected) {
    const std::string intact = text();
    std::string_view section;
    int tried = 0;
    // The walk needs a newline at the end of the text and no empty lines. Without the last
    // newline, find would give npos, and npos + 1 is 0, which starts over.
    for (std::size_t at = 0; at < intact.size(); at = intact.find('\n', at) + 1) {
        const std::string_view line(&intact[at], intact.find('\n', at) - at);
        if (line.front() == '[') section = line;
        if (line.front() == '[' || section == "[GOI]") continue;
        const std::size_t value = line.find('=') + 1;
        const double changed = *parse_number(line.substr(value)) + 1;
        const std::string edit = std::string(line.substr(0, value)) + std::to_string(changed);
        // Each try edits a fresh copy of the intact text. Every seventh one blanks the line
        // instead of raising its number by 1, so both kinds of damage are spread over the
        // sections.
        text() = std::string(intact).replace(at, line.size(), ++tried % 7 == 0 ? "" : edit);
        ASSERT_FALSE(loads()) << section << line;
    }
    // Keeps the test from passing on a save that holds only a few keys.
    EXPECT_GT(tried, 444);
}

TEST_F(SaveFile, ForgedValuesWithMatchingCopiesAreRefusedOrBroughtIntoRange) {
    struct Forgery {
        ProtectedValue keys;
        double value;
        bool loads;
    };
    const std::string intact = text();
    // 0x1p100 is 2^100, beyond any 64-bit integer, so it has to be bounded before a conversion to
    // one: GPDM refuses it, while GPDLD accepts it and ends up in range.
    for (const auto& [keys, value, accepted] : std::initializer_list<Forgery>{
             {{kPlayerData, "GPDMEHP"}, 5000, false},  // lacks the markers of that size
             {{kPlayerData, "GPDMEHP"}, -1, false},
             {{kPlayerData, "GPDMEHP"}, -50, true},
             {{kPlayerData, "GPDM"}, 5, true},  // lowered: the markers of higher levels are ignored
             {{kPlayerData, "GPDM"}, 0x1p100, false},
             {{kPlayerData, "GPDV"}, 0.6, false},
             {{kPlayerData, "GPDV"}, 0.5, true},
             {{kPlayerData, "GPDD"}, 150, false},
             {{kPlayerData, "GPDD"}, 99, true},
             {{kPlayerData, "GPDEVHE"}, 101, false},
             {{kPlayerData, "GPDLM"}, 400, true},
             {{kPlayerData, "GPDLD"}, 0x1p100, true},
             {{kStoreData, "GSDE"}, 1, false},
             {{kStoreData, "GSDE"}, 0, true},
         }) {
        text() = intact;
        edit_save_file(files, [&, &forged = keys, number = value](Ini& ini) { forged.write(ini, number); });
        EXPECT_EQ(loads(), accepted) << keys.key << ' ' << value;
        for (const ProgressKey& key : progress_keys()) {
            // This holds for refused files too, as `loaded` is filled even when the load says no.
            EXPECT_TRUE(key.get(loaded) >= key.least && key.get(loaded) <= key.most) << key.keys.key;
            // One bad value spoils the file, but not the reading of the others.
            if (key.keys.key != keys.key) {
                EXPECT_EQ(key.get(loaded), key.get(global.progress)) << key.keys.key;
            }
        }
    }
}

// Such a value reaches no level of markers, so there is nothing to vouch for it.
TEST_F(SaveFile, ABalanceOrMeterOfZeroOrLessLeavesTheFieldAsItWas) {
    for (const char* name : {"GPDM", "GPDMESB", "GPDEVHY"}) {
        const ProgressKey& key = progress_key(name);
        for (const double stored : {0.0, -50.0}) {
            edit_save_file(files, [&](Ini& ini) { key.write(ini, stored); });
            // A mark that the load must not touch: had it stored 0, -50 or a bound instead, the 40
            // would be gone.
            key.set(loaded, 40);
            EXPECT_TRUE(loads()) << name << ' ' << stored;
            EXPECT_EQ(key.get(loaded), 40) << name << ' ' << stored;
        }
    }
}

TEST_F(SaveFile, ASaveKeepsUnknownKeysAndOwnedItemsAndDropsStaleMarkers) {
    text() += "[Mine]\nnote=kept\n";
    global.progress = {};
    save_gamedata(files, global);
    EXPECT_TRUE(loads());
    EXPECT_EQ(loaded.money, 0);
    // The empty progress owns nothing, yet the 44 items are still in the file: a save doesn't take
    // away what was bought.
    EXPECT_EQ(loaded.bought.count(), 44U);
    EXPECT_EQ(Ini(text()).text("Mine", "note"), "kept");
    EXPECT_FALSE(Ini(text()).has("PDIHC"));
}

TEST_F(SaveFile, AFileWithoutTheDeathsOrThePlayerDataGivesNothing) {
    const std::string intact = text();
    for (const char* section : {"DPLI", "PDI"}) {
        text() = intact;
        edit_save_file(files, [&](Ini& ini) { ini.erase(section); });
        EXPECT_FALSE(loads()) << section;
        // `loaded` starts out empty and serves both rounds, so anything that either load let
        // through would show.
        EXPECT_EQ(loaded, Progress{}) << section;
    }
}

// The game keeps what it doesn't know, so a file can come near the size that it reads.
struct NearTheLargestFile : testing::Test, FakePlatform {
    NearTheLargestFile() {
        const Item& oressa = ItemCatalogue::item(ItemKind::Goddess, 6);
        global.progress.money = 1234;
        global.progress.grant(oressa);
        save_gamedata(files, global);
    }

    /// Pads the save with a section of its own, in the plain form that people write by hand, up to `room`
    /// bytes short of the largest file.
    void pad(std::size_t room) {
        std::string& text = files.contents[std::string(kSaveFile)];
        text += "[Notes]\n";
        // A line takes 12 bytes: n, seven digits, =ok and the newline. Asking for 13 leaves 1 to
        // 12 bytes over, which the newlines below fill, so the subtraction there can't wrap below
        // zero.
        for (int line = 0; text.size() + 13 <= kLargestFile - room; ++line)
            text += fmt::format("n{:07}=ok\n", line);
        text.append(kLargestFile - room - text.size(), '\n');
    }

    std::string& text() { return files.contents[std::string(kSaveFile)]; }

    GlobalState global = started(platform());
};

TEST_F(NearTheLargestFile, TheGameReadsEveryFileThatItWrites) {
    pad(1);
    const auto launch = [&] {
        GlobalState launched = started(platform());
        EXPECT_TRUE(reload_gamedata(platform(), launched).whole());
        EXPECT_EQ(launched.progress, global.progress);
        EXPECT_LE(text().size(), kLargestFile);
        return text();
    };
    // The first launch may rewrite the padded text, so the later results are compared with what it
    // left.
    const std::string first = launch();
    EXPECT_EQ(Ini(first).text("Notes", "n0000000"), "ok");
    // Compared whole: a listing of the differences between two such files would take gigabytes.
    EXPECT_TRUE(launch() == first);
    save_gamedata(files, global);
    EXPECT_TRUE(text() == first);
}

TEST_F(NearTheLargestFile, ASaveThatWouldPassItLeavesTheFileAsItWas) {
    // Fills the file exactly to the limit, so the keys of the added items must take the save past
    // it.
    pad(0);
    const std::string padded = text();
    GlobalState more = global;
    for (const Item& item : ItemCatalogue::all()) more.progress.grant(item);
    save_gamedata(files, more);
    EXPECT_TRUE(text() == padded);
    Progress loaded;
    EXPECT_TRUE(load_gamedata(files, loaded));
    EXPECT_EQ(loaded, global.progress);
}

TEST_F(SaveFile, ASettingLeavesAMissingFileMissing) {
    files.remove(kSaveFile);
    // A file made here would hold settings without player data, which the loader refuses.
    save_settings(files, global, {&Settings::tutorial});
    EXPECT_FALSE(files.exists(kSaveFile));
}

TEST(SaveMessages, EveryRefusedReadGetsAdviceThatFitsItsReason) {
    const struct {
        Refusal::Kind kind;
        const char* advice;
    } cases[] = {
        {Refusal::Kind::Passing, "It is left as it is: start the game again once it can be read."},
        {Refusal::Kind::NotAFile, "It is left as it is: put the save file back in its place"},
        {Refusal::Kind::TooLarge, "put back a copy of the save file, or move this one away to begin anew."},
        {Refusal::Kind::Gone, "Put it back if it was moved, then start the game again"},
    };
    for (const auto& [kind, advice] : cases) {
        const std::string told = unreadable_save_message({"/saves/HALCYdat.ini", "the reason", kind});
        EXPECT_TRUE(
            told.starts_with("Pockmire: can't read the save file /saves/HALCYdat.ini (the reason).\n"))
            << told;
        EXPECT_NE(told.find(advice), std::string::npos) << told;
        // Waiting helps only against a passing reason, so the other messages must not suggest it.
        if (kind != Refusal::Kind::Passing) {
            EXPECT_EQ(told.find("once it can be read"), std::string::npos) << told;
        }
    }
}

}  // namespace
}  // namespace pockmire
