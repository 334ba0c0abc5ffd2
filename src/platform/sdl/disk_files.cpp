#include "platform/sdl/disk_files.hpp"

#include <fstream>

namespace pockmire {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool DiskFiles::exists(std::string_view name) const {
    // When the system can't tell, the file must not be taken for missing and written anew.
    std::error_code error;
    return fs::exists(folder_ / name, error) || error;
}

std::optional<std::string> DiskFiles::read(std::string_view name) const {
    std::error_code error;
    const auto size = fs::file_size(folder_ / name, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(folder_ / name, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool DiskFiles::write(std::string_view name, std::string_view content) {
    return content.size() <= kLargestFile && replace_file(folder_ / name, content);
}

void DiskFiles::remove(std::string_view name) {
    std::error_code ignored;
    fs::remove(folder_ / name, ignored);
}

std::filesystem::path draft_of(const std::filesystem::path& file) {
    std::filesystem::path draft = file;
    draft += ".tmp";
    return draft;
}

}  // namespace pockmire
