// The game itself, started where it can't run.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace pockmire {
namespace {

namespace fs = std::filesystem;

struct Ended {
    int status = -1;
    std::string said;
};

/// Runs the shell command, with what the program writes to both of its outputs.
Ended run(const std::string& command) {
    Ended ended;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return ended;
    for (int c; (c = std::fgetc(pipe)) != EOF;) ended.said += static_cast<char>(c);
    const int status = pclose(pipe);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

const fs::path kGame = fs::read_symlink("/proc/self/exe").parent_path() / "pockmire";

TEST(StartFailure, WithoutADisplayTheGameSaysSoAndFails) {
    // A private runtime folder, in which the system finds no display server to talk to.
    const fs::path runtime = testing::TempDir() + "pockmire-runtime-" + std::to_string(getpid());
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const Ended ended =
        run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" + runtime.string() +
            "' XDG_DATA_HOME='" + runtime.string() + "' '" + kGame.string() + "'");
    fs::remove_all(runtime);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.said, "Pockmire: no display to open a window on\n");
}

TEST(StartFailure, WithAGameFileMissingTheGameNamesItAndFails) {
    const fs::path folder = testing::TempDir() + "pockmire-bare-" + std::to_string(getpid());
    fs::create_directories(folder);
    fs::copy_file(kGame, folder / "pockmire", fs::copy_options::overwrite_existing);
    // With no display for the message box either, the line is all.
    const Ended ended =
        run("cd '" + folder.string() +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen XDG_DATA_HOME='" +
            folder.string() + "/data' ./pockmire");
    fs::remove_all(folder);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.said,
              "Pockmire: a game file is missing: " + (folder / "assets/font.otf").string() + "\n");
}

TEST(StartFailure, AFolderForTheGameThatCantBeMadeIsNamed) {
    // A file stands where the folder should be.
    const fs::path data = testing::TempDir() + "pockmire-blocked-" + std::to_string(getpid());
    fs::create_directories(data);
    std::FILE* blocker = std::fopen((data / "pockmire").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    const Ended ended = run("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + data.string() + "' '" +
                            kGame.string() + "'");
    fs::remove_all(data);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.said, "Pockmire: can't make the folder for the game's files: " +
                              (data / "pockmire").string() + " (" + std::strerror(ENOTDIR) + ")\n");
}

}  // namespace
}  // namespace pockmire
