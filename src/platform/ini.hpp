#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pockmire {

/// The finite decimal number that is the whole text, whatever the system's locale.
std::optional<double> parse_number(std::string_view text);

/// INI text in memory. Sections and keys that nobody asks for are kept; unreadable lines are not.
class Ini {
public:
    Ini() = default;
    explicit Ini(std::string_view text);
    [[nodiscard]] std::string to_text() const;

    [[nodiscard]] bool has(std::string_view section) const;
    [[nodiscard]] bool has(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view section, std::string_view key) const;
    /// Nothing when the key is missing or holds no finite number.
    [[nodiscard]] std::optional<double> number(std::string_view section, std::string_view key) const;

    /// Control characters are dropped, so that no value can leave its line, and a value longer than the
    /// game ever writes is cut short, between two characters.
    void set(std::string_view section, std::string_view key, std::string_view value);
    /// The number reads back exactly.
    void set(std::string_view section, std::string_view key, double value);
    void erase(std::string_view section);
    void erase(std::string_view section, std::string_view key);

private:
    using Section = std::map<std::string, std::string, std::less<>>;

    /// As read: whole, but for control characters.
    void put(std::string_view section, std::string_view key, std::string_view value);
    [[nodiscard]] const std::string* find(std::string_view section, std::string_view key) const;

    std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace pockmire
