#include "platform/sdl/disk_files.hpp"

#include <cstdio>
#include <fstream>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pockmire {
namespace {

namespace fs = std::filesystem;

// No file of the game comes near this. A larger one counts as unreadable.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{4} << 20U;

bool sync(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

/// Makes a rename survive a power cut.
void sync_folder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
#endif
}

bool write_to_disk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && sync(file);
    return std::fclose(file) == 0 && written;
}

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
    const fs::path draft = folder_ / (std::string(name) + ".tmp");
    std::error_code error;
    if (write_to_disk(draft, content)) {
        fs::rename(draft, folder_ / name, error);
        if (!error) {
            sync_folder(folder_);
            return true;
        }
    }
    fs::remove(draft, error);
    return false;
}

void DiskFiles::remove(std::string_view name) {
    std::error_code ignored;
    fs::remove(folder_ / name, ignored);
}

}  // namespace pockmire
