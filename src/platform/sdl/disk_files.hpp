#pragma once

#include <filesystem>

#include "platform/files.hpp"

namespace pockmire {

class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder = ".") : folder_(std::move(folder)) {}

    [[nodiscard]] bool exists(std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view content) override;
    void remove(std::string_view name) override;

private:
    std::filesystem::path folder_;
};

/// Puts the content in place of the file all at once, by way of a draft beside it that is flushed to the
/// disk first. On failure the old file stays as it was and the draft is gone.
bool replace_file(const std::filesystem::path& file, std::string_view content);

/// The draft that replace_file writes first.
std::filesystem::path draft_of(const std::filesystem::path& file);

}  // namespace pockmire
