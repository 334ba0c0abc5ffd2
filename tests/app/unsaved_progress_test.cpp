/*
 * Plays whole runs on a fake disk that refuses writes and checks that progress lives on in memory
 * until a write works. play_a_run carries the game from the menu through a paid run and back.
 * Closing the game is the last chance to write: it returns nothing when that works and a message
 * when it doesn't.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/run_script.hpp"
#include "menu/menu.hpp"
#include "run/control.hpp"

namespace pockmire {
namespace {

using testing::HasSubstr;

constexpr Amount kTaken = 30;  // the chests of the run

struct UnsavedProgress : testing::Test, Driver {
    /// From the main menu through Play into a run, a crush that pays the run's chests, and back to the menu.
    void play_a_run() {
        click("Play");
        click("Play");
        play_until(*this, [&] { return room<Control>() != nullptr && run_of(*this).runner.landed(); });
        run_of(*this).score.pointchest += kTaken;
        run_of(*this).score.paidpointchest += kTaken;
        const int patient = files.patient_tries;
        get_crushed(*this);
        await(*this, DeathPhase::AwaitLift);
        EXPECT_EQ(files.patient_tries, patient) << "a save in the run waited for the disk";
        context().leave_for(RoomId::Menu);
        ASSERT_TRUE(until([&] { return room<Menu>() != nullptr; }));
    }
};

TEST_F(UnsavedProgress, StaysInMemoryGoesWithTheNextWriteThatWorksAndIsToldAtTheEndWhenNoneDoes) {
    const struct {
        const char* fault;
        std::function<void(FakeFiles&)> make;
        const char* reason;
    } faults[] = {
        {"a full disk", [](FakeFiles& disk) { disk.writes_until_full = 0; }, "(No space left on device)"},
        {"a save that the system won't replace",
         [](FakeFiles& disk) { disk.unwritable = {std::string(kSaveFile)}; }, "(Permission denied)"},
        {"a save that its owner made read-only",
         [](FakeFiles& disk) { disk.read_only = {std::string(kSaveFile)}; }, "(it is read-only)"},
    };
    // Each fault is tried twice, as only a disk that works again before the end can show that the
    // progress was still held.
    for (const auto& [fault, make, reason] : faults) {
        for (const bool mended : {false, true}) {
            SCOPED_TRACE(fault);
            SCOPED_TRACE(mended ? "mended before the end" : "still there at the end");
            // The last round's fault goes before the menu opens and the new one comes after it, so
            // each round can start from 700 on a working disk.
            files.writes_until_full.reset();
            files.unwritable.clear();
            files.read_only.clear();
            open_menu([](GlobalState& global) { global.progress.money = 700; });
            make(files);
            const auto before = files.contents;
            play_a_run();
            EXPECT_EQ(global().progress.money, 700 + kTaken) << "the menu's start took the older file's word";
            // Nothing reached the disk during the run, so the 730 above can come only from memory.
            EXPECT_EQ(files.contents, before);
            if (mended) {
                files.writes_until_full.reset();
                files.unwritable.clear();
                files.read_only.clear();
            }
            // The file still equals `before` here, so the 730 found below on a mended disk is
            // written by this call.
            const auto told = game().close();
            if (mended) {
                EXPECT_EQ(told, std::nullopt);
                EXPECT_EQ(saved().money, 700 + kTaken);
            } else {
                ASSERT_TRUE(told) << "the run's chests were lost without a word";
                EXPECT_THAT(*told,
                            HasSubstr("can't save the game, because the save file HALCYdat.ini can't be "
                                      "written "));
                EXPECT_THAT(*told, HasSubstr(reason));
                EXPECT_THAT(*told, HasSubstr("what changed in the progress since the last save"));
                // A last write that fails must also leave the old file whole.
                EXPECT_EQ(files.contents, before);
            }
        }
    }
}

TEST_F(UnsavedProgress, ASettingThatCouldntBeWrittenGoesWithTheNextSave) {
    open_menu();
    files.writes_until_full = 0;
    global().settings.mvol = 0.25;
    context().save_settings({&Settings::mvol});
    // Compares optionals, so a key that is missing altogether passes too.
    ASSERT_NE(save_file().number("GOI", "GOM"), std::optional<double>(0.25)) << "the full disk took it";
    files.writes_until_full.reset();
    play_a_run();
    // The setting isn't saved a second time: a save made during the run carries it along.
    EXPECT_DOUBLE_EQ(*save_file().number("GOI", "GOM"), 0.25);
    EXPECT_EQ(saved().money, kTaken);
    EXPECT_EQ(game().close(), std::nullopt);
}

}  // namespace
}  // namespace pockmire
