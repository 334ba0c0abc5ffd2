#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pockmire {

/// A path as UTF-8 text, which SDL takes and the player reads, written with the system's own separators.
inline std::string utf8_name(std::filesystem::path path) {
    const std::u8string name = path.make_preferred().u8string();
    return {name.begin(), name.end()};
}

/// A path from UTF-8 text, whatever code page the system would read a plain string in.
inline std::filesystem::path path_of(std::string_view utf8) {
    return {std::u8string(utf8.begin(), utf8.end())};
}

}  // namespace pockmire
