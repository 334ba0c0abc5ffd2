#pragma once

#include <filesystem>

#include "platform/assets.hpp"

namespace pockmire {

/// Where the asset files are: beside the program, whatever the working directory.
class AssetFiles {
public:
    /// Throws, naming the file, when one is missing: better at the start than in the middle of a run.
    AssetFiles();

    [[nodiscard]] std::string picture(Sprite sprite, int frame, std::size_t level) const;
    [[nodiscard]] std::string sound(Sound sound) const;
    [[nodiscard]] std::string font() const;

private:
    std::string folder_;
};

}  // namespace pockmire
