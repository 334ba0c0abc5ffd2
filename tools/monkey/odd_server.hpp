#pragma once

#include <optional>
#include <string>

#include "engine/random.hpp"

namespace pockmire {

/// Mostly a fitting answer to the request; now and then a failure, or one cut short or mangled.
std::optional<std::string> odd_reply(const std::string& url, Random& random);

}  // namespace pockmire
