#include "gamedata/conversion.hpp"

#include <gtest/gtest.h>

#include "gamedata/progress_keys.hpp"
#include "gamedata/save_edit.hpp"
#include "gamedata/start_up.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

struct OldSave : testing::Test, FakePlatform {
    /// A file with only the keys, and in the encodings, that the version had.
    void write(double version) {
        Ini ini;
        ini.set("GOI", "GOO", version);
        ini.set("GOI", "GOU", 0);
        ini.set("GOI", "GTI", version < 0.03 ? 1 : 0);
        ini.set("DPL", "GRB", 1);
        const auto put = [&](std::string_view key, double value) { progress_key(key).write(ini, value); };
        put("GPDM", 350);
        put("GPDS", 4);
        put("GPDT", version < 0.04 ? 150 : 99);
        put("GPDHC", 120);
        if (version >= 0.05) {
            for (const char* key : {"GPDV", "GPDC", "GPDD", "GPDHM", "GPDHS", "GPDP", "GPDLE", "DPAD"})
                put(key, 0);
            put("GPDLM", 1);
        }
        if (version >= 0.07) {
            put("GPDMESB", 40);
            put("GPDLS", 0);
        } else {
            ini.erase("PDIHC");
            ProtectedValue{kStoreData, "GSDR2"}.write(ini, 1);
        }
        if (version >= 0.08) {
            for (const char* key :
                 {"GPDF", "GPDR", "GPDLD", "GPDDT", "GPDDI", "GPDLT", "GPDTS", "GPDTI", "GPDST"})
                put(key, 0);
        }
        ProtectedValue{kStoreData, "GSDR"}.write(ini, version < 0.07 ? 1 : rhosa.marker);
        files.contents = {{std::string(kSaveFile), ini.to_text()}};
    }

    Conversion convert() {
        GlobalState global = game_start(platform());
        return gamedataupdate(files, global);
    }

    const Item& rhosa = ItemCatalogue::item(ItemKind::Goddess, 3);
};

TEST_F(OldSave, EveryVersionKeepsItsProgressEvenAfterAFailedTry) {
    Progress expected{.money = 350, .maxstam = 4, .totems = 99, .m1hihgchests = 120};
    expected.grant(rhosa);
    for (const double version : {0.001, 0.01, 0.02, 0.03, 0.04, 0.05, 0.055, 0.06, 0.07, 0.08, 0.09, 0.095}) {
        SCOPED_TRACE(version);
        write(version);
        game_start(platform());
        files.writes_until_full = 1;  // the backup fits, the converted file doesn't
        EXPECT_EQ(convert(), Conversion::NotWritten);
        files.writes_until_full.reset();
        ASSERT_EQ(convert(), Conversion::Done);

        GlobalState global = game_start(platform());
        EXPECT_TRUE(reload_gamedata(files, global));
        EXPECT_EQ(global.progress, expected);
        EXPECT_DOUBLE_EQ(global.settings.over, ver);
        EXPECT_TRUE(global.settings.checkupdate);
        EXPECT_EQ(global.settings.tutorial, Tutorial::Finished);
        const Ini converted(*files.read(kSaveFile));
        EXPECT_FALSE(converted.has("DPL") || converted.has("SDI", "GSDR2"));
        EXPECT_EQ(Ini(*files.read(kBackupFile)).number("GOI", "GOO"), version);
    }
}

TEST_F(OldSave, ImpossibleRichesDeleteTheSaveAndItsBackup) {
    write(0.07);
    edit_save_file(files, [](Ini& ini) { progress_key("GPDM").write(ini, 5e11); });
    EXPECT_EQ(convert(), Conversion::Implausible);
    EXPECT_TRUE(files.contents.empty());
}

}  // namespace
}  // namespace pockmire
