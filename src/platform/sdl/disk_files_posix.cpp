#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/sdl/disk_files.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

std::string system_words(int error) {
    return std::strerror(error);
}

/// Makes a rename survive a power cut.
void sync_folder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Nothing when the whole content is on the disk, else the system's words.
std::optional<std::string> write_to_disk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return system_words(errno);
    int error = 0;
    if (std::fwrite(content.data(), 1, content.size(), file) != content.size() || std::fflush(file) != 0 ||
        fsync(fileno(file)) != 0) {
        error = errno;
    }
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) return system_words(error);
    return std::nullopt;
}

}  // namespace

DiskRead read_from_disk(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {};
        return {DiskRead::Outcome::Refused, "", system_words(error)};
    }
    DiskRead read{DiskRead::Outcome::Read};
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        read = {DiskRead::Outcome::Refused, "", system_words(errno)};
    } else if (!S_ISREG(status.st_mode)) {
        read = {DiskRead::Outcome::Refused, "", system_words(EISDIR)};
    } else if (static_cast<std::size_t>(status.st_size) > kLargestFile) {
        read = {DiskRead::Outcome::TooLarge, "", "", static_cast<std::size_t>(status.st_size)};
    } else {
        // Read to the end, however the size changes meanwhile, up to one byte past the limit.
        char piece[1 << 16];
        while (read.content.size() <= kLargestFile) {
            const ssize_t got = ::read(descriptor, piece, sizeof piece);
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                read = {DiskRead::Outcome::Refused, "", system_words(errno)};
                break;
            }
            read.content.append(piece, static_cast<std::size_t>(got));
        }
        if (read.content.size() > kLargestFile)
            read = {DiskRead::Outcome::TooLarge, "", "", read.content.size()};
    }
    close(descriptor);
    return read;
}

std::optional<std::string> replace_file(const fs::path& file, std::string_view content) {
    const fs::path draft = draft_of(file);
    auto reason = write_to_disk(draft, content);
    if (!reason) {
        std::error_code error;
        fs::rename(draft, file, error);
        if (!error) {
            sync_folder(file.has_parent_path() ? file.parent_path() : fs::path("."));
            return std::nullopt;
        }
        reason = error.message();
    }
    std::error_code ignored;
    fs::remove(draft, ignored);
    return reason;
}

}  // namespace pockmire
