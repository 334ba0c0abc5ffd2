#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/sdl/game_home.hpp"
#include "platform/sdl/path_text.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

/// The user's own data folder, as the desktop names it.
fs::path data_folder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return data;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return fs::path(home) / ".local" / "share";
    throw std::runtime_error("can't find the folder for the game's files");
}

fs::path game_folder_in(const fs::path& base) {
    const fs::path folder = base / "pockmire";
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return folder;
    const std::string reason = error ? error.message() : "a file stands in its place";
    throw std::runtime_error("can't make the folder for the game's files: " + utf8_name(folder) + " (" +
                             reason + ")");
}

/// The folder, locked for as long as the game runs: a second game there is refused.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
        const int error = errno;
        if (descriptor_ >= 0) close(descriptor_);
        if (descriptor_ >= 0 && error == EWOULDBLOCK) throw AlreadyRunning();
        throw std::runtime_error("can't lock the folder for the game's files: " + utf8_name(folder) + " (" +
                                 std::strerror(error) + ")");
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

// A game built for the stand-in server finds it started by the launcher script.
struct GameHome::Parts {
    fs::path folder = game_folder_in(data_folder());
    FolderLock lock{folder};
};

GameHome::GameHome() : parts_(std::make_unique<Parts>()) {
    std::error_code error;
    fs::current_path(parts_->folder, error);
    if (error)
        throw std::runtime_error("can't open the folder for the game's files: " + utf8_name(parts_->folder) +
                                 " (" + error.message() + ")");
}

GameHome::~GameHome() = default;

void tell_player(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // A game started from the desktop has no error output that anyone reads. Where there is no display
    // either, the box can't show, and the line above is all.
    if (isatty(STDERR_FILENO) == 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pockmire", line.c_str(), nullptr);
}

}  // namespace pockmire
