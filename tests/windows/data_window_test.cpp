#include <gtest/gtest.h>

#include "harness/window_host.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr int kFadeFrames = 60;

class SaveDataWindow : public testing::Test {
protected:
    static void earn(GlobalState& global) { global.progress.money = 700; }

    void launch_to(std::string_view question) {
        driver.launch();
        driver.frames(kFadeFrames);
        ASSERT_TRUE(driver.sees(question));
    }

    void write_version(double version) {
        driver.write_save([&](GlobalState& global) {
            earn(global);
            global.settings.over = version;
        });
    }

    void write_edited_save() {
        driver.write_save(earn);
        Ini edited = driver.save_file();
        edited.set("PDI", "GPDM", 5000);
        driver.files.write(kSaveFile, edited.to_text());
    }

    /// "Yes", and the hundred frames of work, during which the save file must stay as it is.
    void agree(std::string_view working, std::string_view done) {
        const auto before = driver.files.contents;
        driver.click("Yes");
        driver.click(Vec2{1170, 770});  // where "No" was
        driver.frames(97);
        EXPECT_TRUE(driver.sees(working));
        EXPECT_EQ(driver.files.contents, before);
        driver.frames();
        EXPECT_TRUE(driver.sees(done));
    }

    void delete_into_first_launch() {
        agree("Deleting data...", "deleted, now the game will restart.");
        EXPECT_FALSE(driver.files.exists(kSaveFile));
        driver.click("Accept");
        EXPECT_TRUE(driver.until_seen("Select Language", kFadeFrames));
        EXPECT_EQ(driver.saved(), Progress{});
        EXPECT_EQ(driver.global().settings.username, "");
    }

    Driver driver;
};

TEST_F(SaveDataWindow, ErasingLeadsToAFirstLaunchFromTheMenuAndFromAPause) {
    for (const WindowHost host : {WindowHost::Menu, WindowHost::Pause}) {
        open_settings(driver, host, earn);
        driver.click("Delete");
        delete_into_first_launch();
    }
}

TEST_F(SaveDataWindow, AnEditedOrNewerSaveIsKeptByNoAndDeletedByYes) {
    for (const bool edited : {true, false}) {
        const std::string_view question = edited ? "corrupted" : "from a newer";
        edited ? write_edited_save() : write_version(0.2);
        launch_to(question);
        const auto before = driver.files.contents;
        driver.click("No");
        driver.frames();
        EXPECT_TRUE(driver.game().ended());
        EXPECT_EQ(driver.files.contents, before);

        launch_to(question);
        delete_into_first_launch();
    }
}

TEST_F(SaveDataWindow, AnOlderSaveIsConvertedOrElseLeftForTheNextLaunch) {
    write_version(0.095);
    launch_to("from an older");
    driver.files.writes_until_full = 0;
    driver.click("Yes");
    driver.frames(100);
    EXPECT_TRUE(driver.game().ended());

    driver.files.writes_until_full.reset();
    launch_to("from an older");
    agree("Converting data...", "converted, now we can continue.");
    driver.click("Accept");
    driver.frames(kFadeFrames);
    EXPECT_FALSE(driver.sees("Data Check"));
    EXPECT_EQ(driver.global().progress.money, 700);
    EXPECT_DOUBLE_EQ(driver.global().settings.over, ver);
}

TEST_F(SaveDataWindow, OnlyTheDataCheckLetsAPressHeldWhileItWorksTakeItsAccept) {
    // The data check reads no pointer while it works; the erase-data window reads it and finds nothing live.
    for (const bool data_check : {true, false}) {
        SCOPED_TRACE(data_check ? "data check" : "erase data");
        if (data_check) {
            write_version(0.2);
            launch_to("from a newer");
        } else {
            open_settings(driver, WindowHost::Menu, earn);
            driver.click("Delete");
        }
        driver.click("Yes");
        driver.press(kStandardDialog.single.centre());
        ASSERT_TRUE(driver.until_seen("successfully"));
        driver.frames();
        driver.release();
        driver.frames();
        EXPECT_NE(driver.sees("successfully"), data_check) << "Accept restarts the game";
    }
}

}  // namespace
}  // namespace pockmire
