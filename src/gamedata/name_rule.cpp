/*
 * Reduces text to ASCII letters and digits, and cuts the result to seven characters when it holds
 * too many wide letters.
 */
#include "gamedata/name_rule.hpp"

#include <algorithm>

#include "platform/utf8.hpp"

namespace pockmire {
namespace {

constexpr std::size_t kLongestName = 18;
constexpr std::size_t kLongestWideName = 7;

/// A name of many wide letters would not fit its box.
bool too_wide(std::string_view name) {
    struct WideLetter {
        char letter;
        int most;
    };
    constexpr WideLetter kWide[] = {{'W', 3}, {'M', 3}, {'N', 3}, {'m', 5}, {'H', 5}, {'A', 5}, {'Z', 5}};
    std::ptrdiff_t all = 0;
    for (const auto [letter, most] : kWide) {
        const auto count = std::count(name.begin(), name.end(), letter);
        if (count > most) return true;
        all += count;
    }
    // Seven listed letters still pass, as in WWWMMMN (3 + 3 + 1); an eighth makes the name too
    // wide.
    return all > 7;
}

}  // namespace

std::string letters_and_digits(std::string_view text, std::size_t limit) {
    // The limit applies before the filter, so dropped characters use it up: "a-b" with limit 2
    // gives "a".
    std::string kept = first_characters(text, limit);
    std::erase_if(kept, [](char c) {
        return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    });
    return kept;
}

std::string clean_name(std::string_view text) {
    const std::string name = letters_and_digits(text, kLongestName);
    if (name == "0") return "";
    return too_wide(name) ? name.substr(0, kLongestWideName) : name;
}

}  // namespace pockmire
