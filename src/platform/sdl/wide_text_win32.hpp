#pragma once

#include <string>
#include <string_view>

namespace pockmire {

/// UTF-8 text in the UTF-16 that the system's wide functions take. Ill-formed bytes become U+FFFD.
std::wstring wide(std::string_view utf8);
/// And back.
std::string utf8(std::wstring_view wide);

/// What the system says of one of its error codes, in the user's language, without the final full stop.
std::string system_words(unsigned long error);

}  // namespace pockmire
