#pragma once

#include <string_view>

namespace pockmire {

enum class Lang { NotChosen, English, Spanish, Japanese };

/// A value for each language. One value serves all three.
template <typename Value>
struct ByLang {
    Value english{};
    Value spanish = english;
    Value japanese = english;

    constexpr ByLang() = default;
    constexpr ByLang(Value all) : english(all) {}
    constexpr ByLang(Value en, Value es, Value ja) : english(en), spanish(es), japanese(ja) {}

    [[nodiscard]] constexpr const Value& in(Lang lang) const {
        if (lang == Lang::Spanish) return spanish;
        return lang == Lang::Japanese ? japanese : english;
    }
};

/// A text in English, Spanish and Japanese. "#" ends a line.
using Text = ByLang<std::string_view>;

}  // namespace pockmire
