/*
 * Cuts UTF-8 text into characters and reads their code points. A character is one byte and all the
 * continuation bytes behind it, whatever the first byte announces, so cutting loses nothing even
 * in malformed text. The views point into the caller's text, which must outlive them.
 */
#include "platform/utf8.hpp"

#include <bit>

namespace pockmire {
namespace {

std::size_t character_size(std::string_view text) {
    std::size_t size = 1;
    while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U) ++size;
    return size;
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> all;
    all.reserve(text.size());
    for (; !text.empty(); text.remove_prefix(all.back().size()))
        all.push_back(text.substr(0, character_size(text)));
    return all;
}

char32_t code_point(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    // The leading one bits give the length in bytes; 0 means ASCII, and 1 a stray continuation
    // byte.
    const auto announced = static_cast<std::size_t>(std::countl_one(lead));
    if (announced == 0) return lead;
    if (announced == 1 || announced > 4 || announced != character.size()) return U'\uFFFD';
    // For C3 A9, the mask 1F leaves 3, and 3 * 64 + 0x29 is E9.
    char32_t code = lead & (0x7FU >> announced);
    for (const char byte : character.substr(1))
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    return code;
}

std::string first_characters(std::string_view text, std::size_t count) {
    std::size_t size = 0;
    for (; count > 0 && size < text.size(); --count) size += character_size(text.substr(size));
    return std::string(text.substr(0, size));
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto end = text.find('#'); end != std::string_view::npos; end = text.find('#')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Even when empty: "a#" gives two lines, and an empty text gives one.
    lines.push_back(text);
    return lines;
}

}  // namespace pockmire
