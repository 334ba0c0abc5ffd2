/*
 * Plays the windows that delete, convert or refuse a save, on a fake disk that can be full,
 * unreadable or missing a file. A typical test writes a save, launches the game, answers the
 * question and compares the disk with a copy taken before. The rule behind most of them is that
 * the save stays as it was until the player agrees and the work is done. The last tests refuse
 * reads one after another along a whole play, and hold a press while a window works.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "harness/run_script.hpp"
#include "harness/window_host.hpp"
#include "menu/menu.hpp"
#include "run/control.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

using testing::HasSubstr;

constexpr int kFadeFrames = 60;

// The members are public because free functions and a test without this fixture use them too.
class SaveDataWindow : public testing::Test {
public:
    static void earn(GlobalState& global) { global.progress.money = 700; }

    void launch_to(std::string_view question) {
        driver.launch();
        driver.frames(kFadeFrames);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(driver.sees(question));
    }

    /// Waits until the text shows and its window has cleared from black.
    bool reaches(std::string_view text) {
        if (!driver.until_seen(text, kFadeFrames)) return false;
        driver.frames(15);
        return true;
    }

    // The tests count 0.05 and 0.095 as older than the game and 0.2 as newer, so `ver` has to lie
    // between them.
    void write_version(double version) {
        driver.write_save([&](GlobalState& global) {
            earn(global);
            global.settings.over = version;
        });
    }

    void write_edited_save() {
        driver.write_save(earn);
        Ini edited = driver.save_file();
        // Changes one value and leaves the rest as the game wrote it, which is enough for the save
        // to be reported as corrupted.
        edited.set("PDI", "GPDM", 5000);
        driver.files.write(kSaveFile, edited.to_text());
    }

    /// "Yes", and the hundred frames of work, during which the save file must stay as it is.
    void agree(std::string_view working, std::string_view done) {
        // A copy of the whole fake disk, so that a stray backup or other new file would be noticed
        // as well as a changed save.
        const auto before = driver.files.contents;
        driver.click("Yes");
        // The window is at work by now, so this click must neither stop it nor count as an answer.
        driver.click(Vec2{1170, 770});  // where "No" was
        // Stops one frame short of the end: the working text must still stand here, and the next
        // frame must bring the result.
        driver.frames(97);
        EXPECT_TRUE(driver.sees(working));
        EXPECT_EQ(driver.files.contents, before);
        driver.frames();
        EXPECT_TRUE(driver.sees(done));
    }

    void delete_into_first_launch() {
        agree("Deleting data...", "deleted, now the game will restart.");
        // The file goes when the work ends, before "Accept" is clicked; the click then brings the
        // restart.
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

        // "No" settles nothing for good: the same files raise the same question at the next
        // launch, and only "Yes" removes them.
        launch_to(question);
        delete_into_first_launch();
    }
}

/// Ways in which a save file gets damaged on a disk or by an editor.
std::string damaged(const std::string& intact, std::string_view how) {
    std::string text = intact;
    // The save must be at least 100 bytes long, or insert throws.
    if (how == "a NUL byte") return text.insert(100, 1, '\0');
    if (how == "cut short") return text.substr(0, text.size() * 2 / 3);
    // Replacing no characters is an insertion: the header becomes ";[PDI]", and the lines below it
    // lose their section.
    if (how == "a commented-out header") return text.replace(text.find("[PDI]"), 0, ";");
    if (how == "a line with no separator") return text.replace(text.find('=', text.find("[PDI]")), 1, "");
    if (how == "CR-only line ends") {
        std::replace(text.begin(), text.end(), '\n', '\r');
        return text;
    }
    // Reached by any name not matched above. A NUL after each byte is right only for ASCII text:
    // "A" becomes 41 00.
    std::string utf16 = "\xff\xfe";  // UTF-16, as an editor may save it
    for (const char byte : text) utf16 += {byte, '\0'};
    return utf16;
}

/// A player with neither a language nor a name, whose save file is damaged: the start-up asks for both,
/// then whether to delete the data. `meanwhile` looks at the disk at each question.
void answer_up_to_the_data_check(SaveDataWindow& test, Driver& driver,
                                 const std::function<void()>& meanwhile) {
    driver.launch();
    ASSERT_TRUE(test.reaches("Select Language"));
    meanwhile();
    driver.click(Vec2{825, 595});  // Japanese
    driver.click("承認");
    ASSERT_TRUE(test.reaches("名前"));
    driver.click(Vec2{960, 580});
    driver.enter_text("Ada");
    driver.click("承認");
    ASSERT_TRUE(test.reaches("破損"));
    // The language and the name have been given by now, so this second look shows whether either
    // was written over the damaged file.
    meanwhile();
}

void write_damaged_save(Driver& driver, std::string_view how) {
    // With no language chosen and the name cleared below, the start-up has to ask for both before
    // it comes to the data.
    driver.lang = Lang::NotChosen;
    driver.write_save([](GlobalState& global) {
        global.progress.money = 400;
        global.progress.grant(ItemCatalogue::item(ItemKind::Stage, 3));
        global.settings.username.clear();
    });
    // Damages the bytes that the game itself wrote, so the chosen damage is the only thing wrong
    // with the file.
    driver.files.write(kSaveFile, damaged(*driver.files.read(kSaveFile), how));
}

TEST_F(SaveDataWindow, ADamagedSaveStaysByteForByteThroughTheStartUpAndNo) {
    for (const std::string_view how : {"a NUL byte", "cut short", "a commented-out header",
                                       "a line with no separator", "CR-only line ends", "UTF-16"}) {
        SCOPED_TRACE(how);
        write_damaged_save(driver, how);
        const std::string bytes = *driver.files.read(kSaveFile);
        // A missing file is compared as "(missing)", which fails with a readable message instead
        // of reading an empty optional.
        const auto on_disk = [&] { EXPECT_EQ(driver.files.read(kSaveFile).value_or("(missing)"), bytes); };
        answer_up_to_the_data_check(*this, driver, on_disk);
        driver.click("いいえ");
        driver.frames();
        EXPECT_TRUE(driver.game().ended());
        on_disk();
    }
}

TEST_F(SaveDataWindow, AfterADamagedSaveIsErasedTheRestartIsAFirstLaunch) {
    write_damaged_save(driver, "a NUL byte");
    answer_up_to_the_data_check(*this, driver, [] {});
    driver.click("はい");
    ASSERT_TRUE(driver.until_seen("削除されました"));
    driver.click("承認");

    // Every setting went with the file, the language and the name chosen before it too.
    EXPECT_TRUE(driver.until_seen("Select Language", kFadeFrames));
    // Japanese was chosen on the way here, so finding NotChosen shows that the choice didn't
    // outlive the deletion.
    EXPECT_EQ(driver.save_file().number("GOI", "GOL"), static_cast<int>(Lang::NotChosen));
    EXPECT_EQ(driver.save_file().text("GOI", "PDN"), "");
    EXPECT_TRUE(driver.save_file().has("OSI")) << "written as at a first launch";
    EXPECT_EQ(driver.saved(), Progress{});
}

TEST_F(SaveDataWindow, AnOlderSaveIsConvertedOrElseLeftForTheNextLaunch) {
    write_version(0.095);
    launch_to("from an older");
    // Each part below needs the same older save. This copy proves that a failed conversion changed
    // nothing, and it is put back after the parts that remove the save.
    const auto before = driver.files.contents;
    // No write succeeds from here on. The failure names the backup, so that is what the conversion
    // tries to write first.
    driver.files.writes_until_full = 0;
    driver.click("Yes");
    driver.frames(100);
    EXPECT_TRUE(driver.game().ended());
    EXPECT_EQ(
        driver.game().failure(),
        "Pockmire: can't convert the save file, because ub_HALCYdat.ini can't be written (No space left on "
        "device).\nThe save file and its backup are left as they were.");
    EXPECT_EQ(driver.files.contents, before);
    driver.files.writes_until_full.reset();

    // Taken away by the system while the question stood: it is told as a save that can't be read.
    launch_to("from an older");
    // Done only after the question shows, because the launch itself has to read the save to find
    // out that it is older.
    driver.files.unreadable.insert(std::string(kSaveFile));
    driver.click("Yes");
    driver.frames(100);
    ASSERT_TRUE(driver.game().failure());
    EXPECT_TRUE(
        driver.game().failure()->starts_with("Pockmire: can't read the save file HALCYdat.ini (Permission"));
    EXPECT_EQ(driver.files.contents, before);
    driver.files.unreadable.clear();

    // Gone while the question stood: named with its folder, and the advice fits.
    driver.files.folder = "/home/player/.local/share/pockmire/";
    launch_to("from an older");
    driver.files.remove(kSaveFile);
    driver.click("Yes");
    driver.frames(100);
    EXPECT_EQ(
        driver.game().close(),
        "Pockmire: can't read the save file /home/player/.local/share/pockmire/HALCYdat.ini (it is gone).\n"
        "Put it back if it was moved, then start the game again; without it, the game begins anew.");
    driver.files.folder.clear();
    driver.files.contents = before;

    // A save that fails the plausibility test goes, with its backup, and the game ends without a word.
    driver.write_save([](GlobalState& global) {
        // Far more money than the check accepts. The version is old, so the question is still the
        // one about conversion, and the save fails only after "Yes".
        global.progress.money = 2e11;
        global.settings.over = 0.05;
    });
    launch_to("from an older");
    driver.click("Yes");
    driver.frames(100);
    EXPECT_TRUE(driver.game().ended());
    // Ending without a message is what sets this part apart from the failures above, which give a
    // reason and keep the files.
    EXPECT_EQ(driver.game().close(), std::nullopt);
    EXPECT_FALSE(driver.files.exists(kSaveFile) || driver.files.exists(kBackupFile));

    driver.files.contents = before;
    launch_to("from an older");
    agree("Converting data...", "converted, now we can continue.");
    driver.click("Accept");
    driver.frames(kFadeFrames);
    EXPECT_FALSE(driver.sees("Data Check"));
    EXPECT_EQ(driver.global().progress.money, 700);
    // The version in the save has moved up to the game's own, while the 700 earned before came
    // through unchanged.
    EXPECT_DOUBLE_EQ(driver.global().settings.over, ver);
}

// A save that the system won't give is not damaged data: nothing is asked, offered or written.
TEST_F(SaveDataWindow, ASaveThatTheSystemWontGiveEndsTheGameWithTheReasonAndStaysAsItWas) {
    const struct {
        const char* when;
        const char* reason;
        const char* advice;
    } cases[] = {
        {"at the launch", "(Permission denied)", "start the game again once it can be read"},
        {"too large at the launch", "more than the 4194304 that the game reads",
         "put back a copy of the save"},
        {"back from a run", "(Permission denied)", "start the game again once it can be read"},
    };
    for (const auto& [when, reason, advice] : cases) {
        SCOPED_TRACE(when);
        driver.files.unreadable.clear();
        // Comparing string views compares the text; two `const char*` would compare addresses.
        const std::string_view at = when;
        // A run has to begin while the save can still be read, so the refusal is set up only
        // afterwards, and leaving for the menu then meets it.
        if (at == "back from a run") driver.start_run(earn);
        if (at != "back from a run") driver.write_save(earn);
        // The added value alone is as long as the largest file allowed, so the whole file is sure
        // to exceed the limit.
        if (at == "too large at the launch")
            driver.files.contents[std::string(kSaveFile)] +=
                "[X]\nk=" + std::string(kLargestFile, 'x') + "\n";
        const auto before = driver.files.contents;
        const int writes = driver.files.writes;
        if (at != "too large at the launch") driver.files.unreadable.insert(std::string(kSaveFile));
        if (at == "back from a run") {
            driver.context().leave_for(RoomId::Menu);
        } else {
            driver.launch();
        }
        EXPECT_TRUE(driver.until([&] { return driver.game().ended(); }, 200));
        const auto told = driver.game().close();
        ASSERT_TRUE(told);
        EXPECT_THAT(*told, HasSubstr("can't read the save file HALCYdat.ini"));
        EXPECT_THAT(*told, HasSubstr(reason));
        EXPECT_THAT(*told, HasSubstr(advice));
        EXPECT_EQ(driver.files.contents, before);
        // Catches a save rewritten with the same bytes, which the comparison of contents can't
        // show.
        EXPECT_EQ(driver.files.writes, writes);
    }
}

/// A launch, a run from the play set-up to a crush, and the way back to the menu; then the player closes
/// the game. Stops where the game ends itself.
void launch_play_and_return(Driver& driver) {
    driver.launch();
    // Waits for a step but gives up as soon as the game ends. True means that the step was reached
    // with the game still running, so the callers stop at the first false.
    const auto on = [&](const std::function<bool()>& done) {
        return !driver.game().ended() &&
               driver.until([&] { return driver.game().ended() || done(); }, 3000) && !driver.game().ended();
    };
    driver.frames(kFadeFrames);  // into the live menu
    if (driver.game().ended()) return;
    driver.click("Play");
    // The first "Play" opens the play set-up, the second starts the run.
    driver.click("Play");
    if (!on([&] { return driver.room<Control>() != nullptr && run_of(driver).runner.landed(); })) return;
    get_crushed(driver);
    if (!on([&] { return run_of(driver).death == DeathPhase::AwaitLift; })) return;
    driver.context().leave_for(RoomId::Menu);
    on([&] { return driver.room<Menu>() != nullptr; });
}

TEST(SaveRefusedFromAReadOn, IsToldAndNeverWrittenNorTakenForDamage) {
    // A run without refusals comes first, to count the reads. The loop then replays the same steps
    // once for each read: with 5 reads it refuses from the 1st, then from the 2nd, up to the 5th.
    Driver whole;
    whole.write_save(SaveDataWindow::earn);
    whole.files.reads = 0;
    launch_play_and_return(whole);
    ASSERT_NE(whole.room<Menu>(), nullptr) << "the way there and back has changed";
    ASSERT_EQ(whole.game().close(), std::nullopt);
    const int reads = whole.files.reads;
    ASSERT_GE(reads, 5) << "the launch, the room start, Play, the crush and the way back each read the save";

    for (int first = 1; first <= reads; ++first) {
        SCOPED_TRACE(first);
        Driver driver;
        driver.write_save(SaveDataWindow::earn);
        // Writing the save may have read files too; counting from zero keeps the numbers in step
        // with the first run.
        driver.files.reads = 0;
        driver.files.refused_from_read = first;
        launch_play_and_return(driver);
        EXPECT_FALSE(driver.sees("corrupted"));
        const auto told = driver.game().close();
        ASSERT_TRUE(told) << "a refused read went by without a word";
        EXPECT_TRUE(
            told->find("can't read the save file HALCYdat.ini (Permission denied)") != std::string::npos ||
            told->find("the save file HALCYdat.ini can't be read (Permission denied)") != std::string::npos)
            << *told;
        ASSERT_TRUE(driver.files.at_first_refusal);
        // Compared with the disk at the moment of the first refusal, not at the start, because the
        // game may rightly have saved before it.
        EXPECT_EQ(driver.files.contents, *driver.files.at_first_refusal) << "written after it was refused";
    }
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
        // Pressed where "Accept" will appear, before it is there, and held until the work is over.
        driver.press(kStandardDialog.single.centre());
        ASSERT_TRUE(driver.until_seen("successfully"));
        driver.frames();
        driver.release();
        driver.frames();
        // For the data check the release takes "Accept" and the text must be gone; for the erase
        // window it does nothing and the text must remain. Hence the two values must differ.
        EXPECT_NE(driver.sees("successfully"), data_check) << "Accept restarts the game";
    }
}

}  // namespace
}  // namespace pockmire
