#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pockmire {

/// No file of the game comes near this. A larger one counts as unreadable, so none is written.
inline constexpr std::size_t kLargestFile = std::size_t{4} << 20U;

/// How long a refusal that may pass is tried again. A scanner or a sync tool holds a file it looks at for
/// a moment, so where the player waits anyway (the launch, the menu's start, a conversion, the game's end)
/// the game gives it that moment; in the middle of play a frame can't wait, and one try is all.
enum class Patience { Once, AWhile };

/// Why the system won't read or write a file, in words for the player.
struct Refusal {
    enum class Kind {
        Passing,   // a permission, a lock, another program holding it, a disk error: it may pass
        Lasting,   // a full disk, a file system mounted read-only
        NotAFile,  // a folder, a pipe or a device stands where the file should be
        TooLarge,  // above kLargestFile
        ReadOnly,  // its owner made the file read-only
        Gone,      // it was there, and went while the game needed it
    };

    std::string file;    // the whole path, as the player finds the file
    std::string reason;  // the system's own words where it gives some
    Kind kind = Kind::Passing;

    [[nodiscard]] bool may_pass() const { return kind == Kind::Passing; }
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
    /// A missing file is no refusal.
    [[nodiscard]] virtual FileRead try_read(std::string_view name, Patience patience) const = 0;
    /// All or nothing: whatever happens meanwhile, the file is the old one or the new one, whole.
    /// Content above kLargestFile is refused, and so is a file that its owner made read-only; the old file
    /// stays. Nothing when it is written.
    virtual std::optional<Refusal> try_write(std::string_view name, std::string_view content,
                                             Patience patience) = 0;
    virtual void remove(std::string_view name) = 0;
    /// The file's whole path, as the player would find it.
    [[nodiscard]] virtual std::string shown_name(std::string_view name) const = 0;

    /// Nothing when the file is missing or can't be read at once.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const {
        return try_read(name, Patience::Once).content;
    }
    bool write(std::string_view name, std::string_view content) {
        return !try_write(name, content, Patience::Once);
    }
};

/// The refusal of content above kLargestFile.
Refusal too_large(std::string file, std::size_t size);

}  // namespace pockmire
