#include "gamedata/conversion.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/start_up.hpp"
#include "harness/driver.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

using testing::HasSubstr;

struct OldSave : testing::Test, FakePlatform {
    /// A file with only the keys, and in the encodings, that the version had. Returns what a
    /// conversion must keep of it.
    Progress write(double version) {
        struct Stored {
            double since;  // the first version that had the key
            std::string_view key;
            double value;
        };
        constexpr Stored kStored[] = {
            {0, "GPDM", 350},      {0, "GPDS", 4},        {0, "GPDHC", 120},      {0, "GPDT", 150},
            {0.05, "GPDV", 0.3},   {0.05, "GPDC", 2},     {0.05, "GPDD", 7},      {0.05, "GPDHM", 12},
            {0.05, "GPDHS", 34},   {0.05, "GPDP", 5},     {0.05, "GPDLE", 3},     {0.05, "GPDLM", 4},
            {0.05, "DPAD", 9},     {0.07, "GPDMESB", 40}, {0.07, "GPDLS", 2},     {0.08, "GPDF", 1},
            {0.08, "GPDR", 2},     {0.08, "GPDLD", 1},    {0.08, "GPDDT", 3},     {0.08, "GPDDI", 4},
            {0.08, "GPDLT", 2},    {0.08, "GPDTS", 5},    {0.08, "GPDTI", 6},     {0.08, "GPDST", 7},
            {0.09, "GPDMEHP", 60}, {0.09, "GPDEVHR", 55}, {0.09, "GPDEVHZ", 100},
        };
        Ini ini;
        Progress kept;
        for (const auto& [since, key, value] : kStored) {
            if (version < since - 1e-9) continue;
            const ProgressKey& row = progress_key(key);
            row.write(ini, key == "GPDT" && version >= 0.04 ? kMaxStock : value);
            row.set(kept, std::lround(value * row.steps));
        }
        kept.totems = kMaxStock;  // the cap came with 0.04
        kept.evsummermoney = 0;   // the summer event ended with 0.1
        ini.set("GOI", "GOO", version);
        ini.set("GOI", "GOU", 0);
        ini.set("GOI", "GTI", version < 0.03 ? 1 : 0);
        ini.set("GOI", "PDN", "Ann");
        ini.set("GOI", "GOM", 0.4);
        ini.set("DPL", "GRB", 1);
        if (version < 0.07) {
            ini.erase("PDIHC");  // chests had no markers
            ProtectedValue{kStoreData, "GSDR2"}.write(ini, 1);
        } else {
            ProtectedValue{kStoreData, wistrel.key}.write(ini, wistrel.marker);
            kept.grant(wistrel);
        }
        ProtectedValue{kStoreData, rhosa.key}.write(ini, version < 0.07 ? 1 : rhosa.marker);
        kept.grant(rhosa);
        files.contents = {{std::string(kSaveFile), ini.to_text()}};
        return kept;
    }

    Converted convert() {
        GlobalState global = started(platform());
        return gamedataupdate(files, global);
    }

    const Item& rhosa = ItemCatalogue::item(ItemKind::Goddess, 3);
    const Item& wistrel = ItemCatalogue::item(ItemKind::Skin, 3);
};

TEST_F(OldSave, EveryVersionKeepsItsProgressEvenAfterFailedTries) {
    for (const double version : {0.001, 0.01, 0.02, 0.03, 0.04, 0.05, 0.055, 0.06, 0.07, 0.08, 0.09, 0.095}) {
        SCOPED_TRACE(version);
        const Progress kept = write(version);
        started(platform());
        const std::string before = *files.read(kSaveFile);
        // The disk is full, or it takes the backup and then no more, or it won't replace the save file, or
        // the old backup can't be read; with no backup before, or an older one.
        for (const std::optional<std::string>& backup :
             {std::optional<std::string>(), std::optional<std::string>("old")}) {
            for (const int fault : {0, 1, 2, 3}) {
                if (fault == 3 && !backup) continue;
                SCOPED_TRACE(fault);
                files.contents.erase(std::string(kBackupFile));
                if (backup) files.contents[std::string(kBackupFile)] = *backup;
                if (fault < 2) files.writes_until_full = fault;
                if (fault == 2) files.unwritable = {std::string(kSaveFile)};
                if (fault == 3) files.unreadable = {std::string(kBackupFile)};
                const int writes = files.writes;
                const Converted converted = convert();
                files.writes_until_full.reset();
                files.unwritable.clear();
                files.unreadable.clear();
                EXPECT_EQ(converted.outcome, Conversion::NotWritten);
                EXPECT_EQ(files.read(kSaveFile), before);
                const std::string& told = converted.told;
                if (fault == 3) {
                    EXPECT_EQ(files.writes, writes) << "it wrote over a backup that it couldn't read";
                    EXPECT_THAT(told,
                                HasSubstr("its backup ub_HALCYdat.ini can't be read (Permission denied)"));
                    EXPECT_THAT(told, HasSubstr("Nothing was written"));
                } else {
                    EXPECT_THAT(told, HasSubstr(fmt::format("because {} can't be written",
                                                            fault == 0 ? kBackupFile : kSaveFile)));
                }
                if (fault == 1 && backup) {
                    // The full disk won't take the old backup back: the message says what is where.
                    EXPECT_EQ(files.read(kBackupFile), before);
                    EXPECT_THAT(told, HasSubstr("ub_HALCYdat.ini now holds a copy of it"));
                } else {
                    EXPECT_EQ(files.read(kBackupFile), backup);
                    EXPECT_THAT(told, HasSubstr("its backup are left as they were"));
                }
            }
        }
        files.contents.erase(std::string(kBackupFile));
        ASSERT_EQ(convert().outcome, Conversion::Done);

        GlobalState global = started(platform());
        EXPECT_TRUE(reload_gamedata(platform(), global).whole());
        EXPECT_EQ(global.progress, kept);
        EXPECT_DOUBLE_EQ(global.settings.over, ver);
        EXPECT_TRUE(global.settings.checkupdate);
        EXPECT_EQ(global.settings.tutorial, Tutorial::Finished);
        EXPECT_EQ(global.settings.username, "Ann");
        EXPECT_DOUBLE_EQ(global.settings.mvol, 0.4);
        const Ini converted(*files.read(kSaveFile));
        EXPECT_FALSE(converted.has("DPL") || converted.has("SDI", "GSDR2"));
        EXPECT_EQ(Ini(*files.read(kBackupFile)).number("GOI", "GOO"), version);
    }
}

TEST_F(OldSave, EachStepChangesOnlyWhatItMust) {
    const auto converted = [&] {
        EXPECT_EQ(convert().outcome, Conversion::Done);
        return Ini(*files.read(kSaveFile));
    };
    // The tutorial was a flag, 1 when done.
    for (const auto& [flag, tutorial] : {std::pair{1, Tutorial::Finished}, {4, Tutorial::Offer}}) {
        write(0.02);
        edit_save_file(files, [&, flag = flag](Ini& ini) { ini.set("GOI", "GTI", flag); });
        EXPECT_EQ(converted().number("GOI", "GTI"), static_cast<int>(tutorial)) << flag;
    }
    // Pad rumble took over the device vibration, which a desktop has already switched off.
    for (const bool mobile : {false, true}) {
        system.about.code = mobile ? PlatformCode::Android : PlatformCode::Linux;
        write(0.04);
        edit_save_file(files, [](Ini& ini) {
            ini.set("GOI", "GOD", 1);
            ini.set("GOI", "GOGV", 0);
        });
        EXPECT_EQ(converted().number("GOI", "GOGV"), mobile) << mobile;
    }
    // Only an old item whose six keys all say 1 is rewritten.
    const Item& elf = ItemCatalogue::item(ItemKind::Goddess, 1);
    const Item& guard = ItemCatalogue::item(ItemKind::Skin, 1);
    write(0.06);
    edit_save_file(files, [&](Ini& ini) {
        ProtectedValue{kStoreData, elf.key}.write(ini, 1);
        ini.erase("CSD3", "CSDE");
        ProtectedValue{kStoreData, guard.key}.write(ini, guard.marker);
    });
    const Ini after = converted();
    EXPECT_EQ(after.number("SDI", elf.key), 1);
    EXPECT_FALSE(after.has("CSD3", "CSDE"));
    EXPECT_TRUE(ProtectedValue({kStoreData, guard.key}).holds(after, guard.marker));
}

// Where a step writes from memory, it writes what the start-up load took, and a forged value, with copies
// that agree, is not made genuine: a currency or meter without the markers of its size, a level or a carriage
// that doesn't exist.
TEST_F(OldSave, AStepTakesNoValueThatTheLoadRefused) {
    struct Forgery {
        double version;
        std::string_view key;
        double value;
    };
    for (const auto& [version, key, value] : {
             Forgery{0.03, "GPDS", 9},  // the full saves
             {0.04, "GPDMEHP", 5000},
             {0.06, "GPDLS", 9},
             {0.07, "GPDF", 7},
             {0.09, "GPDMEHP", 5000},
             {0.09, "GPDEVHY", 80},
         }) {
        SCOPED_TRACE(testing::Message() << version << ' ' << key);
        Progress kept = write(version);
        const ProgressKey& forged = progress_key(key);
        edit_save_file(files, [&, number = value](Ini& ini) { forged.keys.write(ini, number); });
        forged.set(kept, forged.least);
        ASSERT_EQ(convert().outcome, Conversion::Done);
        EXPECT_EQ(forged.keys.read(Ini(*files.read(kSaveFile))), forged.least);

        GlobalState global = started(platform());
        EXPECT_TRUE(reload_gamedata(platform(), global).whole());
        EXPECT_EQ(global.progress, kept);
    }
}

TEST_F(OldSave, ImpossibleRichesDeleteTheSaveAndItsBackup) {
    write(0.07);
    edit_save_file(files, [](Ini& ini) { progress_key("GPDM").write(ini, 5e11); });
    EXPECT_EQ(convert().outcome, Conversion::Implausible);
    EXPECT_TRUE(files.contents.empty());
}

}  // namespace
}  // namespace pockmire
