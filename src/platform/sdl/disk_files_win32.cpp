#include <windows.h>

#include <algorithm>

#include "platform/sdl/disk_files.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

/// The whole content, flushed through the system's cache to the disk.
bool write_to_disk(const fs::path& path, std::string_view content) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    constexpr std::size_t kLargestPiece = std::size_t{1} << 20U;
    bool written = true;
    for (std::size_t done = 0; written && done < content.size();) {
        const auto piece = static_cast<DWORD>(std::min(content.size() - done, kLargestPiece));
        DWORD wrote = 0;
        written = WriteFile(file, content.data() + done, piece, &wrote, nullptr) != 0 && wrote == piece;
        done += wrote;
    }
    written = written && FlushFileBuffers(file) != 0;
    return CloseHandle(file) != 0 && written;
}

}  // namespace

bool replace_file(const fs::path& file, std::string_view content) {
    const fs::path draft = draft_of(file);
    // The move is written through to the disk before it returns, so it survives a power cut too.
    if (write_to_disk(draft, content) &&
        MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return true;
    }
    DeleteFileW(draft.c_str());
    return false;
}

}  // namespace pockmire
