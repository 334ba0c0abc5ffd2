/*
 * Pads to two digits but never wraps: 125 minutes and 5 seconds give "125:05".
 */
#include "ui/labels.hpp"

#include <fmt/format.h>

namespace pockmire {

std::string clock_text(long long minutes, long long seconds) {
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace pockmire
