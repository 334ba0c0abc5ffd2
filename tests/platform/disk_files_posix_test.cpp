/*
 * Runs DiskFiles and read_from_disk against a real folder, with real size limits, signals, pipes
 * and permissions, to check that a save is replaced whole or not at all. A test typically writes a
 * known save, disturbs a write or a read, then looks at what is left in the folder. Steps that
 * could end or block the test run in child processes, which work on the same folder as the parent.
 */
#include "platform/sdl/disk_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace pockmire {
namespace {

class OnDisk : public testing::Test {
protected:
    OnDisk() { std::filesystem::create_directories(folder); }
    ~OnDisk() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    // This must stay declared above files, which is constructed from it.
    std::filesystem::path folder = testing::TempDir() + "pockmire-files-" + std::to_string(getpid());
    DiskFiles files{folder};
};

TEST_F(OnDisk, AFullDiskLeavesTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));
    // Runs in the child process of EXPECT_EXIT, because the ignored signal and the lowered limit
    // would otherwise hold for the tests that follow. The child exits with 0 when the write fails.
    const auto write_past_the_limit = [&] {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the system call fail with an error instead, after at most 1000 of the 20,000 bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(files.write("save", std::string(20'000, 'n')) ? 1 : 0);
    };
    EXPECT_EXIT(write_past_the_limit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_FALSE(files.exists("save.tmp"));
}

TEST_F(OnDisk, NoFileIsWrittenThatWouldNotBeRead) {
    ASSERT_TRUE(files.write("save", "old"));
    // One byte too many is refused before the old save is lost; exactly kLargestFile bytes, below,
    // must pass both ways.
    EXPECT_FALSE(files.write("save", std::string(kLargestFile + 1, 'n')));
    EXPECT_EQ(files.read("save"), "old");
    const std::string largest(kLargestFile, 'n');
    ASSERT_TRUE(files.write("save", largest));
    EXPECT_EQ(files.read("save"), largest);
}

TEST_F(OnDisk, AKilledWriterLeavesAWholeFile) {
    // Different letters and lengths make a mixture or a cut-off file differ from both versions.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    ASSERT_TRUE(files.write("save", versions[0]));
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        // A failed fork returns -1, and kill with -1 would signal every process that this one may
        // signal.
        ASSERT_GE(writer, 0);
        // Only the child, where fork returned 0, enters this loop, and it writes until it is
        // killed.
        for (std::size_t turn = 0; writer == 0; ++turn) files.write("save", versions[turn % 2]);
        // The delay grows from 1000 µs in round 0 to 10,193 µs in round 29, so the kill lands at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + round * 317));
        kill(writer, SIGKILL);
        // Besides reaping the child, this makes sure that it has ended before the save is read.
        waitpid(writer, nullptr, 0);
        const auto left = files.read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

TEST_F(OnDisk, WhatIsNoFileIsRefusedAtOnceForWhatItIsAndStaysAsItIs) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    } others[] = {
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a folder, not a file"},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
         "it is a pipe, not a file"},
        {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
         "it is a device, not a file"},
    };
    for (const auto& [what, make, reason] : others) {
        SCOPED_TRACE(what);
        const fs::path save = folder / what;
        make(save);
        // In a process of its own, so that a read that waits for a writer ends in failure, not for ever.
        const auto refused_at_once = [&] {
            // If the read blocks, SIGALRM ends the child after 20 seconds, which EXPECT_EXIT
            // counts as a failure.
            alarm(20);
            const FileRead read = read_from_disk(save);
            const bool told = !read.content && read.refusal &&
                              read.refusal->kind == Refusal::Kind::NotAFile && read.refusal->reason == reason;
            _exit(told ? 0 : 1);
        };
        EXPECT_EXIT(refused_at_once(), testing::ExitedWithCode(0), "");
        const auto written = files.try_write(what, "new", Patience::AWhile);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->kind, Refusal::Kind::NotAFile);
        EXPECT_FALSE(fs::exists(draft_of(save)));
    }
    EXPECT_TRUE(fs::is_fifo(folder / "a pipe"));
    EXPECT_TRUE(fs::is_directory(folder / "a folder"));
    // Reads the link itself: a write that replaced it with a file, or followed it, must not pass
    // for a refusal.
    EXPECT_EQ(fs::read_symlink(folder / "a link to a device"), "/dev/null");
}

TEST_F(OnDisk, AFileThatGrowsPastTheLimitWhileItIsReadIsNeverReadPastIt) {
    const std::filesystem::path save = folder / "save";
    ASSERT_TRUE(files.write("save", "whole"));
    std::atomic<bool> done = false;
    std::thread grower([&] {
        // Between the look at its size and the end of the read, the file may grow to twice the limit.
        for (bool large = false; !done; large = !large)
            std::filesystem::resize_file(save, large ? 2 * kLargestFile : kLargestFile - 1);
    });
    for (int read = 0; read < 200; ++read) {
        const FileRead got = read_from_disk(save);
        if (got.content) {
            ASSERT_LE(got.content->size(), kLargestFile);
        } else {
            ASSERT_TRUE(got.refusal);
            ASSERT_EQ(got.refusal->kind, Refusal::Kind::TooLarge) << got.refusal->reason;
        }
    }
    // Has to come before the join, since the grower resizes the file until it sees this.
    done = true;
    grower.join();
}

TEST_F(OnDisk, ASaveThatItsOwnerMadeReadOnlyIsNotWrittenOver) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(files.write("save", "old"));
    // On POSIX, renaming another file onto this one needs rights on the folder, not on the file,
    // so the file's mode alone would not stop a replacement.
    fs::permissions(folder / "save", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto refusal = files.try_write("save", "new", Patience::AWhile);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, Refusal::Kind::ReadOnly);
    EXPECT_EQ(refusal->reason, "it is read-only");
    // The refusal names the save, not the draft beside it.
    EXPECT_EQ(refusal->file, shown_name(folder / "save"));
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(fs::status(folder / "save").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(fs::exists(folder / "save.tmp"));

    // Where no draft can be made, the refusal names the file that the player knows.
    const auto nowhere = DiskFiles(folder / "gone").try_write("save", "new", Patience::Once);
    ASSERT_TRUE(nowhere);
    EXPECT_EQ(nowhere->file, shown_name(folder / "gone" / "save"));
}

}  // namespace
}  // namespace pockmire
