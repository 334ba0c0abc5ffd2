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

}  // namespace pockmire
