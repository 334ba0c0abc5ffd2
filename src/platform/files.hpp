#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pockmire {

/// No file of the game comes near this. A larger one counts as unreadable, so none is written.
inline constexpr std::size_t kLargestFile = std::size_t{4} << 20U;

/// Why the system won't read or write a file, in words for the player.
struct Refusal {
    std::string file;    // the whole path, as the player finds the file
    std::string reason;  // the system's own words where it gives some
};

/// A whole file, as the system gives it.
struct FileRead {
    std::optional<std::string> content;  // nothing when the file is missing or refused
    std::optional<Refusal> refusal;      // the file is there, but the system won't give it
};

/// Files in the working directory.
class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual bool exists(std::string_view name) const = 0;
    /// A refusal is tried again for a moment first: another program that has the file open, as a virus
    /// scanner does, often lets go soon.
    [[nodiscard]] virtual FileRead try_read(std::string_view name) const = 0;
    /// All or nothing: whatever happens meanwhile, the file is the old one or the new one, whole.
    /// Content above kLargestFile is refused, and the old file stays. Nothing when it is written.
    virtual std::optional<Refusal> try_write(std::string_view name, std::string_view content) = 0;
    virtual void remove(std::string_view name) = 0;

    /// Nothing when the file is missing or can't be read.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const {
        return try_read(name).content;
    }
    bool write(std::string_view name, std::string_view content) { return !try_write(name, content); }
};

/// The refusal of content above kLargestFile.
Refusal too_large(std::string file, std::size_t size);

}  // namespace pockmire
