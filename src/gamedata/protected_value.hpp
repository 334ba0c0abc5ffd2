#pragma once

#include <optional>
#include <string_view>

#include "platform/ini.hpp"

namespace pockmire {

/// A section of the save file whose values stand again, transformed, in five copy sections.
struct ProtectedSection {
    std::string_view name;
    std::string_view copies;  // their names are this and a digit
};

inline constexpr ProtectedSection kPlayerData{"PDI", "CPD"};
inline constexpr ProtectedSection kStoreData{"SDI", "CSD"};
inline constexpr ProtectedSection kDeathData{"DPLI", "CPL"};
inline constexpr ProtectedSection kMarkerData{"PDIHC", "CPDHC"};

/// The six keys of one value. The copies are evidence of an edit; nothing is ever restored from them.
struct ProtectedValue {
    ProtectedSection section;
    std::string_view key;

    void write(Ini& ini, double value) const;
    void erase(Ini& ini) const;
    /// The value, if all six keys are there and agree.
    [[nodiscard]] std::optional<double> read(const Ini& ini) const;
    [[nodiscard]] bool holds(const Ini& ini, double value) const;
    /// None of the six keys is there.
    [[nodiscard]] bool absent(const Ini& ini) const;
};

}  // namespace pockmire
