#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pockmire {

/// The characters of a UTF-8 text, each as its own bytes.
std::vector<std::string_view> characters(std::string_view text);
/// U+FFFD for a malformed character.
char32_t code_point(std::string_view character);
std::string first_characters(std::string_view text, std::size_t count);
/// The lines of a text in which "#" ends a line.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace pockmire
