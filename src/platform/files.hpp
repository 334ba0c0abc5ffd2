#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pockmire {

/// No file of the game comes near this. A larger one counts as unreadable, so none is written.
inline constexpr std::size_t kLargestFile = std::size_t{4} << 20U;

/// Files in the working directory.
class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual bool exists(std::string_view name) const = 0;
    /// Nothing when the file is missing or can't be read.
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// All or nothing: whatever happens meanwhile, the file is the old one or the new one, whole.
    /// Content above kLargestFile is refused, and the old file stays.
    virtual bool write(std::string_view name, std::string_view content) = 0;
    virtual void remove(std::string_view name) = 0;
};

}  // namespace pockmire
