#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/disk_files.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

/// Makes a rename survive a power cut.
void sync_folder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

bool write_to_disk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool replace_file(const fs::path& file, std::string_view content) {
    const fs::path draft = draft_of(file);
    std::error_code error;
    if (write_to_disk(draft, content)) {
        fs::rename(draft, file, error);
        if (!error) {
            sync_folder(file.has_parent_path() ? file.parent_path() : fs::path("."));
            return true;
        }
    }
    fs::remove(draft, error);
    return false;
}

}  // namespace pockmire
