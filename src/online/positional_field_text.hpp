#pragma once

#include <optional>
#include <string_view>

#include "platform/ini.hpp"

namespace pockmire {

/// Reads a text of fields that are known by their place alone. Each is a four-character label, which is
/// skipped, a value and "&". Whatever follows the last "&" is no field.
class PositionalFieldText {
public:
    static constexpr std::size_t kLabelLength = 4;

    explicit PositionalFieldText(std::string_view text) : rest_(text) {}

    /// The next field's value, or nothing once the text has ended.
    std::optional<std::string_view> next() {
        const std::size_t end = rest_.find('&');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view field = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return field.substr(std::min(kLabelLength, field.size()));
    }

    /// Nothing, too, for a field that holds no finite number.
    std::optional<double> next_number() { return parse_number(next().value_or("")); }

private:
    std::string_view rest_;
};

}  // namespace pockmire
