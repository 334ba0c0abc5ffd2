#include <windows.h>

#include <algorithm>

#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/wide_text_win32.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestPiece = std::size_t{1} << 20U;

/// The whole content, flushed through the system's cache to the disk; else the system's words.
std::optional<std::string> write_to_disk(const fs::path& path, std::string_view content) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return system_words(GetLastError());
    DWORD error = 0;
    for (std::size_t done = 0; error == 0 && done < content.size();) {
        const auto piece = static_cast<DWORD>(std::min(content.size() - done, kLargestPiece));
        DWORD wrote = 0;
        if (WriteFile(file, content.data() + done, piece, &wrote, nullptr) == 0 || wrote != piece)
            error = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
        done += wrote;
    }
    if (error == 0 && FlushFileBuffers(file) == 0) error = GetLastError();
    if (CloseHandle(file) == 0 && error == 0) error = GetLastError();
    if (error != 0) return system_words(error);
    return std::nullopt;
}

}  // namespace

DiskRead read_from_disk(const fs::path& path) {
    // Others may go on reading and writing it meanwhile, as the game lets them.
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        return {DiskRead::Outcome::Refused, "", system_words(error)};
    }
    DiskRead read{DiskRead::Outcome::Read};
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) == 0) {
        read = {DiskRead::Outcome::Refused, "", system_words(GetLastError())};
    } else if (static_cast<unsigned long long>(size.QuadPart) > kLargestFile) {
        read = {DiskRead::Outcome::TooLarge, "", "", static_cast<std::size_t>(size.QuadPart)};
    } else {
        // Read to the end, however the size changes meanwhile, up to one piece past the limit.
        std::string piece(kLargestPiece, '\0');
        while (read.content.size() <= kLargestFile) {
            DWORD got = 0;
            if (ReadFile(file, piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr) == 0) {
                read = {DiskRead::Outcome::Refused, "", system_words(GetLastError())};
                break;
            }
            if (got == 0) break;
            read.content.append(piece, 0, got);
        }
        if (read.content.size() > kLargestFile)
            read = {DiskRead::Outcome::TooLarge, "", "", read.content.size()};
    }
    CloseHandle(file);
    return read;
}

std::optional<std::string> replace_file(const fs::path& file, std::string_view content) {
    const fs::path draft = draft_of(file);
    auto reason = write_to_disk(draft, content);
    // The move is written through to the disk before it returns, so it survives a power cut too.
    if (!reason) {
        if (MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
            return std::nullopt;
        reason = system_words(GetLastError());
    }
    DeleteFileW(draft.c_str());
    return reason;
}

}  // namespace pockmire
