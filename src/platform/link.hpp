#pragma once

#include <algorithm>
#include <string_view>

namespace pockmire {

/// A plain http or https address: the only thing that may be stored as a link or handed to the browser.
inline bool is_web_address(std::string_view url) {
    constexpr std::size_t kLongest = 2000;
    const bool scheme = url.starts_with("http://") || url.starts_with("https://");
    const auto plain = [](unsigned char c) { return c > ' ' && c < 0x7f && c != '"' && c != '\\'; };
    return scheme && !url.ends_with("//") && url.size() <= kLongest &&
           std::all_of(url.begin(), url.end(), plain);
}

}  // namespace pockmire
