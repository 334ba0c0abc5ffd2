#include "platform/sdl/disk_files.hpp"

#include <chrono>
#include <thread>

#include "platform/sdl/path_text.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How long a refused read is tried again: a scanner or a sync tool holds a file it looks at for a moment.
constexpr auto kRefusalPatience = 2s;
constexpr auto kRefusalRetry = 50ms;

}  // namespace

bool DiskFiles::exists(std::string_view name) const {
    // When the system can't tell, the file must not be taken for missing and written anew.
    std::error_code error;
    return fs::exists(folder_ / path_of(name), error) || error;
}

FileRead DiskFiles::try_read(std::string_view name) const {
    const fs::path file = folder_ / path_of(name);
    const auto give_up = std::chrono::steady_clock::now() + kRefusalPatience;
    DiskRead read = read_from_disk(file);
    while (read.outcome == DiskRead::Outcome::Refused && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(kRefusalRetry);
        read = read_from_disk(file);
    }
    switch (read.outcome) {
        case DiskRead::Outcome::Read: return {std::move(read.content), std::nullopt};
        case DiskRead::Outcome::Missing: return {};
        case DiskRead::Outcome::Refused:
            return {std::nullopt, Refusal{shown_name(file), std::move(read.reason)}};
        case DiskRead::Outcome::TooLarge: return {std::nullopt, too_large(shown_name(file), read.size)};
    }
    return {};
}

std::optional<Refusal> DiskFiles::try_write(std::string_view name, std::string_view content) {
    const fs::path file = folder_ / path_of(name);
    if (content.size() > kLargestFile) return too_large(shown_name(file), content.size());
    auto reason = replace_file(file, content);
    if (!reason) return std::nullopt;
    return Refusal{shown_name(file), std::move(*reason)};
}

void DiskFiles::remove(std::string_view name) {
    std::error_code ignored;
    fs::remove(folder_ / path_of(name), ignored);
}

std::filesystem::path draft_of(const std::filesystem::path& file) {
    std::filesystem::path draft = file;
    draft += ".tmp";
    return draft;
}

std::string shown_name(const std::filesystem::path& file) {
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    return utf8_name(error ? file : whole.lexically_normal());
}

}  // namespace pockmire
