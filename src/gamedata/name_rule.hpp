#pragma once

#include <string>
#include <string_view>

namespace pockmire {

/// The letters A to Z and the digits among the text's first `limit` characters.
std::string letters_and_digits(std::string_view text, std::size_t limit);

/// A player's name as the game shows and sends it; "" when nothing usable is left.
std::string clean_name(std::string_view text);

}  // namespace pockmire
