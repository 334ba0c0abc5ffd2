/*
 * Serves named files from one folder by turning each name into a path inside it. Reads and writes
 * are single tries, made by read_from_disk and replace_file, which keep_trying repeats as far as
 * the caller's Patience goes. The paths for drafts and for messages to the player are made here
 * too.
 */
#include "platform/sdl/disk_files.hpp"

#include <chrono>
#include <thread>

#include "platform/patience.hpp"
#include "platform/sdl/path_text.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

struct SteadyClock {
    static auto now() { return std::chrono::steady_clock::now(); }
    static void sleep_for(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }
};

}  // namespace

bool DiskFiles::exists(std::string_view name) const {
    // When the system can't tell, the file must not be taken for missing and written anew.
    std::error_code error;
    // A file that is plainly missing sets no error, so only that case answers false.
    return fs::exists(folder_ / path_of(name), error) || error;
}

FileRead DiskFiles::try_read(std::string_view name, Patience patience) const {
    const fs::path file = folder_ / path_of(name);
    SteadyClock clock;
    return keep_trying(clock, patience, [&] { return read_from_disk(file); });
}

std::optional<Refusal> DiskFiles::try_write(std::string_view name, std::string_view content,
                                            Patience patience) {
    const fs::path file = folder_ / path_of(name);
    SteadyClock clock;
    return keep_trying(clock, patience, [&] { return replace_file(file, content); });
}

void DiskFiles::remove(std::string_view name) {
    std::error_code ignored;
    fs::remove(folder_ / path_of(name), ignored);
}

std::string DiskFiles::shown_name(std::string_view name) const {
    return pockmire::shown_name(folder_ / path_of(name));
}

std::filesystem::path draft_of(const std::filesystem::path& file) {
    std::filesystem::path draft = file;
    // Added after the extension, so "a.dat" gives "a.dat.tmp" in the same folder, where a rename
    // can put it over the file.
    draft += ".tmp";
    return draft;
}

std::string shown_name(const std::filesystem::path& file) {
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    // The path as given still names the file when no absolute one can be made.
    return utf8_name(error ? file : whole.lexically_normal());
}

}  // namespace pockmire
