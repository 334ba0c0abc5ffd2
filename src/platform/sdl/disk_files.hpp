#pragma once

#include <filesystem>

#include "platform/files.hpp"

namespace pockmire {

class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder = ".") : folder_(std::move(folder)) {}

    [[nodiscard]] bool exists(std::string_view name) const override;
    [[nodiscard]] FileRead try_read(std::string_view name) const override;
    std::optional<Refusal> try_write(std::string_view name, std::string_view content) override;
    void remove(std::string_view name) override;

private:
    std::filesystem::path folder_;
};

/// One try at reading a whole file.
struct DiskRead {
    enum class Outcome { Read, Missing, Refused, TooLarge } outcome = Outcome::Missing;
    std::string content;   // with Read
    std::string reason;    // with Refused, the system's words
    std::size_t size = 0;  // with TooLarge
};
DiskRead read_from_disk(const std::filesystem::path& file);

/// Puts the content in place of the file all at once, by way of a draft beside it that is flushed to the
/// disk first. On failure the old file stays as it was, the draft is gone, and the system's words say why.
std::optional<std::string> replace_file(const std::filesystem::path& file, std::string_view content);

/// The draft that replace_file writes first.
std::filesystem::path draft_of(const std::filesystem::path& file);

/// The file's whole path as the player would find it.
std::string shown_name(const std::filesystem::path& file);

}  // namespace pockmire
