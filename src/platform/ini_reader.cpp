/*
 * Walks INI text line by line and hands each key and value to a callback, with the section last
 * opened. The views passed on point into the caller's text or the local section name, so the
 * callback must copy what it keeps.
 */
#include "platform/ini_reader.hpp"

#include <string>

namespace pockmire {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void read_ini_lines(std::string_view text, std::size_t longest_line,
                    const std::function<void(std::string_view, std::string_view, std::string_view)>& take) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view whole = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Measured before trimming and without the newline: with a longest_line of 10, nine bytes
        // pass and ten don't.
        if (whole.size() >= longest_line) continue;

        const std::string_view line = trimmed(whole);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close != std::string_view::npos) section = line.substr(1, close - 1);
            continue;
        }
        // The first separator wins: "a=b:c" gives the key "a" and the value "b:c".
        const std::size_t separator = line.find_first_of("=:");
        if (separator == std::string_view::npos) continue;
        take(section, trimmed(line.substr(0, separator)), trimmed(line.substr(separator + 1)));
    }
}

}  // namespace pockmire
