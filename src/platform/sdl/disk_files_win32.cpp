#include <windows.h>

#include <algorithm>

#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/wide_text_win32.hpp"

namespace pockmire {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestPiece = std::size_t{1} << 20U;

/// The system's words for an error, and whether waiting could help.
Refusal refusal_of(const fs::path& file, DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_WRITE_PROTECT:
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_INVALID_NAME: return {shown_name(file), system_words(error), Refusal::Kind::Lasting};
        default: return {shown_name(file), system_words(error), Refusal::Kind::Passing};
    }
}

/// A folder where the file should be. Within the game's folder nothing else can stand in a file's place.
std::optional<Refusal> folder_in_place(const fs::path& file, DWORD attributes) {
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::nullopt;
    return Refusal{shown_name(file), "it is a folder, not a file", Refusal::Kind::NotAFile};
}

/// The whole content, flushed through the system's cache to the disk.
std::optional<Refusal> write_to_disk(const fs::path& path, std::string_view content) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return refusal_of(path, GetLastError());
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
    if (error != 0) return refusal_of(path, error);
    return std::nullopt;
}

}  // namespace

FileRead read_from_disk(const fs::path& path) {
    // Others may go on reading and writing it meanwhile, as the game lets them.
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        if (auto folder = folder_in_place(path, GetFileAttributesW(path.c_str())))
            return {std::nullopt, folder};
        return {std::nullopt, refusal_of(path, error)};
    }
    FileRead read;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        read.refusal = Refusal{shown_name(path), "it is a device, not a file", Refusal::Kind::NotAFile};
    } else if (GetFileSizeEx(file, &size) == 0) {
        read.refusal = refusal_of(path, GetLastError());
    } else if (static_cast<unsigned long long>(size.QuadPart) > kLargestFile) {
        read.refusal = too_large(shown_name(path), static_cast<std::size_t>(size.QuadPart));
    } else {
        // Read to the end, however the size changes meanwhile, up to one piece past the limit.
        std::string content;
        std::string piece(kLargestPiece, '\0');
        while (!read.refusal && content.size() <= kLargestFile) {
            DWORD got = 0;
            if (ReadFile(file, piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr) == 0) {
                read.refusal = refusal_of(path, GetLastError());
            } else if (got == 0) {
                break;
            } else {
                content.append(piece, 0, got);
            }
        }
        if (!read.refusal && content.size() > kLargestFile)
            read.refusal = too_large(shown_name(path), content.size());
        if (!read.refusal) read.content = std::move(content);
    }
    CloseHandle(file);
    return read;
}

std::optional<Refusal> replace_file(const fs::path& file, std::string_view content) {
    if (content.size() > kLargestFile) return too_large(shown_name(file), content.size());
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (auto folder = folder_in_place(file, attributes)) return folder;
    // A move would take the attribute away with the old file, so the game asks it as a plain write would.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Refusal{shown_name(file), "it is read-only", Refusal::Kind::ReadOnly};
    const fs::path draft = draft_of(file);
    auto refusal = write_to_disk(draft, content);
    // The player knows the file, not its draft.
    if (refusal) refusal->file = shown_name(file);
    // The move is written through to the disk before it returns, so it survives a power cut too.
    if (!refusal) {
        if (MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
            return std::nullopt;
        refusal = refusal_of(file, GetLastError());
    }
    DeleteFileW(draft.c_str());
    return refusal;
}

}  // namespace pockmire
