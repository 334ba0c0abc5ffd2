#include "platform/sdl/disk_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace pockmire {
namespace {

class OnDisk : public testing::Test {
protected:
    OnDisk() { std::filesystem::create_directories(folder); }
    ~OnDisk() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = testing::TempDir() + "pockmire-files-" + std::to_string(getpid());
    DiskFiles files{folder};
};

TEST_F(OnDisk, AFullDiskLeavesTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));
    const auto write_past_the_limit = [&] {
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
    EXPECT_FALSE(files.write("save", std::string(kLargestFile + 1, 'n')));
    EXPECT_EQ(files.read("save"), "old");
    const std::string largest(kLargestFile, 'n');
    ASSERT_TRUE(files.write("save", largest));
    EXPECT_EQ(files.read("save"), largest);
}

TEST_F(OnDisk, AKilledWriterLeavesAWholeFile) {
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    ASSERT_TRUE(files.write("save", versions[0]));
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (std::size_t turn = 0; writer == 0; ++turn) files.write("save", versions[turn % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + round * 317));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto left = files.read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

}  // namespace
}  // namespace pockmire
