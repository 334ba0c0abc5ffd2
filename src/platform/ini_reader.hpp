#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace pockmire {

/// Reads INI text line by line as inih does with multi-line values and inline comments off:
/// a byte-order mark, blank lines and lines starting with ; or # are skipped, [name] opens a
/// section, and key = value (or key : value) is handed on with the spaces around both trimmed.
/// Lines with neither, and lines of longest_line bytes or more, are dropped whole (inih would read
/// the rest of such a line as a line of its own).
/// For the systems whose inih can't be had; see the Windows page of the docs.
void read_ini_lines(
    std::string_view text, std::size_t longest_line,
    const std::function<void(std::string_view section, std::string_view key, std::string_view value)>& take);

}  // namespace pockmire
