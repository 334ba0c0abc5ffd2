#include "platform/ini.hpp"

#include <fmt/format.h>

#ifdef POCKMIRE_OWN_INI_READER
#include "platform/ini_reader.hpp"
#else
#include <ini.h>
#endif

#include <charconv>
#include <cmath>

namespace pockmire {
namespace {

constexpr int kLongestLine = 8192;

// Leaves room for any key, so that whatever is written can be read again.
constexpr std::size_t kLongestValue = kLongestLine / 2;

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

#ifndef POCKMIRE_OWN_INI_READER
bool configure_parser() {
    ini_max_line = kLongestLine;
    ini_allow_multiline = false;
    ini_allow_inline_comments = false;
    return true;
}
#endif

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

Ini::Ini(std::string_view text) {
#ifdef POCKMIRE_OWN_INI_READER
    read_ini_lines(text, kLongestLine,
                   [this](std::string_view section, std::string_view key, std::string_view value) {
                       set(section, key, unquoted(value));
                   });
#else
    [[maybe_unused]] static const bool configured = configure_parser();
    const auto take = [](void* self, const char* section, const char* key, const char* value) {
        static_cast<Ini*>(self)->set(section, key, unquoted(value));
        return 1;
    };
    ini_parse_string(std::string(text).c_str(), take, this);
#endif
}

std::string Ini::to_text() const {
    std::string out;
    for (const auto& [name, section] : sections_) {
        out.append("[").append(name).append("]\n");
        for (const auto& [key, value] : section) out.append(key).append("=\"").append(value).append("\"\n");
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
    std::string line(value.substr(0, kLongestValue));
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
