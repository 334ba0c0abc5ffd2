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

/// The system's words for an error, and whether waiting could help.
Refusal refusal_of(const fs::path& file, int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EROFS:
        case EFBIG:
        case ELOOP:
        case ENAMETOOLONG: return {shown_name(file), std::strerror(error), Refusal::Kind::Lasting};
        default: return {shown_name(file), std::strerror(error), Refusal::Kind::Passing};
    }
}

/// What stands in place of a file, when it is something else.
std::optional<Refusal> not_a_file(const fs::path& file, mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    const char* what = S_ISDIR(mode)                    ? "it is a folder, not a file"
                       : S_ISFIFO(mode)                 ? "it is a pipe, not a file"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "it is a device, not a file"
                       : S_ISSOCK(mode)                 ? "it is a socket, not a file"
                                                        : "it is not a plain file";
    return Refusal{shown_name(file), what, Refusal::Kind::NotAFile};
}

/// Makes a rename survive a power cut.
void sync_folder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Nothing when the whole content is on the disk.
std::optional<Refusal> write_to_disk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return refusal_of(path, errno);
    int error = 0;
    if (std::fwrite(content.data(), 1, content.size(), file) != content.size() || std::fflush(file) != 0 ||
        fsync(fileno(file)) != 0) {
        error = errno;
    }
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) return refusal_of(path, error);
    return std::nullopt;
}

/// A file that is there but that the game must not replace: its owner made it read-only, or it is no file.
std::optional<Refusal> kept_from_writing(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;  // a missing file is made
    if (auto other = not_a_file(file, status.st_mode)) return other;
    if ((status.st_mode & S_IWUSR) == 0)
        return Refusal{shown_name(file), "it is read-only", Refusal::Kind::ReadOnly};
    return std::nullopt;
}

}  // namespace

FileRead read_from_disk(const fs::path& file) {
    // Not blocking: a pipe in the file's place would hold the game until some other program wrote to it.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {};
        struct stat status {};
        if (stat(file.c_str(), &status) == 0) {
            if (auto other = not_a_file(file, status.st_mode)) return {std::nullopt, other};
        }
        return {std::nullopt, refusal_of(file, error)};
    }
    FileRead read;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        read.refusal = refusal_of(file, errno);
    } else if (auto other = not_a_file(file, status.st_mode)) {
        read.refusal = other;
    } else if (static_cast<std::size_t>(status.st_size) > kLargestFile) {
        read.refusal = too_large(shown_name(file), static_cast<std::size_t>(status.st_size));
    } else if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        // A plain file reads to its end again, as on a network's file system it might not otherwise.
        read.refusal = refusal_of(file, errno);
    } else {
        // Read to the end, however the size changes meanwhile, up to one piece past the limit.
        std::string content;
        char piece[1 << 16];
        while (!read.refusal && content.size() <= kLargestFile) {
            const ssize_t got = ::read(descriptor, piece, sizeof piece);
            if (got == 0) break;
            if (got > 0) {
                content.append(piece, static_cast<std::size_t>(got));
            } else if (errno != EINTR) {
                read.refusal = refusal_of(file, errno);
            }
        }
        if (!read.refusal && content.size() > kLargestFile)
            read.refusal = too_large(shown_name(file), content.size());
        if (!read.refusal) read.content = std::move(content);
    }
    close(descriptor);
    return read;
}

std::optional<Refusal> replace_file(const fs::path& file, std::string_view content) {
    if (content.size() > kLargestFile) return too_large(shown_name(file), content.size());
    if (auto kept = kept_from_writing(file)) return kept;
    const fs::path draft = draft_of(file);
    auto refusal = write_to_disk(draft, content);
    // The player knows the file, not its draft.
    if (refusal) refusal->file = shown_name(file);
    if (!refusal) {
        if (std::rename(draft.c_str(), file.c_str()) == 0) {
            sync_folder(file.has_parent_path() ? file.parent_path() : fs::path("."));
            return std::nullopt;
        }
        refusal = refusal_of(file, errno);
    }
    unlink(draft.c_str());
    return refusal;
}

}  // namespace pockmire
