#pragma once

#include <filesystem>

#include "platform/files.hpp"

namespace pockmire {

class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder = ".") : folder_(std::move(folder)) {}

    [[nodiscard]] bool exists(std::string_view name) const override;
    [[nodiscard]] FileRead try_read(std::string_view name, Patience patience) const override;
    std::optional<Refusal> try_write(std::string_view name, std::string_view content,
                                     Patience patience) override;
    void remove(std::string_view name) override;
    [[nodiscard]] std::string shown_name(std::string_view name) const override;

private:
    std::filesystem::path folder_;
};

/// One try at reading a whole file, without waiting for anything: a folder, a pipe or a device in its
/// place is refused at once, as is a file above kLargestFile, even one that grows past it meanwhile.
FileRead read_from_disk(const std::filesystem::path& file);

/// One try at putting the content in place of the file all at once, by way of a draft beside it that is
/// flushed to the disk first. A file that its owner made read-only is refused. On failure the old file
/// stays as it was and the draft is gone.
std::optional<Refusal> replace_file(const std::filesystem::path& file, std::string_view content);

/// The draft that replace_file writes first.
std::filesystem::path draft_of(const std::filesystem::path& file);

/// The file's whole path as the player would find it.
std::string shown_name(const std::filesystem::path& file);

}  // namespace pockmire
