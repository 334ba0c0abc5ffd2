#pragma once

#include <string_view>

#include "platform/ini.hpp"

namespace pockmire {

// A second layer of evidence for the currencies and the meters: for each level of size that such a
// value reaches, the file holds a number that only the game knows. A value raised by hand, even
// with all its copies, lacks the markers of its new size. Other keys have no markers.

/// Brings the markers of the value saved under `key` into line with it.
void write_markers(Ini& ini, std::string_view key, double value);

/// Whether the value saved under `key` has markers: a value of 0 or less reaches none of its levels.
[[nodiscard]] bool has_markers(std::string_view key);

/// Whether the markers of every level that the value reaches are intact.
[[nodiscard]] bool check_gamedata(const Ini& ini, std::string_view key, double value);

}  // namespace pockmire
