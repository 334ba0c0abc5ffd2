#pragma once

#include <filesystem>

#include "platform/assets.hpp"

namespace pockmire {

/// Where the asset files are: beside the program, whatever the working directory. Their names are
/// UTF-8, written with the system's separators, as a message about one shows it to the player.
class AssetFiles {
public:
    /// Throws, naming the file, when one is missing: better at the start than in the middle of a run.
    AssetFiles();
    /// The same, for the files in `folder`.
    explicit AssetFiles(std::filesystem::path folder);

    [[nodiscard]] std::string picture(Sprite sprite, int frame, std::size_t level) const;
    [[nodiscard]] std::string sound(Sound sound) const;
    [[nodiscard]] std::string font() const;

private:
    std::filesystem::path folder_;
};

}  // namespace pockmire
