#include "platform/ini.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pockmire {
namespace {

// What the game keeps a value that it sets itself to. What it reads stays whole: the file's size limit
// bounds that.
constexpr std::size_t kLongestValue = 4096;

constexpr std::string_view kSpace = " \t\n\v\f\r";

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// At most `bytes` of the text, never part of a character.
std::string_view cut(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    const auto continues = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
    };
    while (bytes > 0 && continues(bytes)) --bytes;
    return text.substr(0, bytes);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Lines are "[section]" or "key=value" (or "key:value"); ";" and "#" start a comment line. A value runs
// to the end of its line: there are no comments after it and no values over several lines. Anything else
// is passed over, and the text ends at its first NUL.
Ini::Ini(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (const auto close = line.find(']'); close != std::string_view::npos)
                section = line.substr(1, close - 1);
            continue;
        }
        const auto separator = line.find_first_of("=:");
        if (separator == std::string_view::npos) continue;
        put(section, trimmed(line.substr(0, separator)), unquoted(trimmed(line.substr(separator + 1))));
    }
}

// A value is quoted only where the reader would otherwise trim it or take its own quotes off: the game
// keeps the sections that it doesn't know, and rewriting them in a longer form could push a file that it
// can read past the size that it reads.
std::string Ini::to_text() const {
    std::string out;
    for (const auto& [name, section] : sections_) {
        out.append("[").append(name).append("]\n");
        for (const auto& [key, value] : section) {
            const bool quoted = unquoted(trimmed(value)) != value;
            out.append(key).append(quoted ? "=\"" : "=").append(value).append(quoted ? "\"\n" : "\n");
        }
    }
    return out;
}

const std::string* Ini::find(std::string_view section, std::string_view key) const {
    const auto keys = sections_.find(section);
    if (keys == sections_.end()) return nullptr;
    const auto entry = keys->second.find(key);
    return entry == keys->second.end() ? nullptr : &entry->second;
}

bool Ini::has(std::string_view section) const {
    return sections_.contains(section);
}

bool Ini::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::optional<std::string> Ini::text(std::string_view section, std::string_view key) const {
    const std::string* value = find(section, key);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<double> Ini::number(std::string_view section, std::string_view key) const {
    const std::string* value = find(section, key);
    return value ? parse_number(*value) : std::nullopt;
}

void Ini::set(std::string_view section, std::string_view key, std::string_view value) {
    put(section, key, cut(value, kLongestValue));
}

void Ini::put(std::string_view section, std::string_view key, std::string_view value) {
    std::string line(value);
    std::erase_if(line, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    sections_[std::string(section)][std::string(key)] = std::move(line);
}

void Ini::set(std::string_view section, std::string_view key, double value) {
    set(section, key, fmt::format("{}", value + 0.0));  // adding 0 turns -0 into 0
}

void Ini::erase(std::string_view section) {
    sections_.erase(std::string(section));
}

void Ini::erase(std::string_view section, std::string_view key) {
    const auto keys = sections_.find(section);
    if (keys == sections_.end()) return;
    keys->second.erase(std::string(key));
    if (keys->second.empty()) sections_.erase(keys);
}

}  // namespace pockmire
