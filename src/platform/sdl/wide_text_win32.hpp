#pragma once

#include <string>
#include <string_view>

namespace pockmire {

/// UTF-8 text in the UTF-16 that the system's wide functions take. Ill-formed bytes become U+FFFD.
std::wstring wide(std::string_view utf8);

}  // namespace pockmire
