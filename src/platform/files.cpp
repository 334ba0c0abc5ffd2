/*
 * Words the refusal of oversized content; its kind isn't Passing, so keep_trying won't try it
 * again.
 */
#include "platform/files.hpp"

#include <fmt/format.h>

namespace pockmire {

Refusal too_large(std::string file, std::size_t size) {
    return {std::move(file),
            fmt::format("it holds {} bytes, more than the {} that the game reads", size, kLargestFile),
            Refusal::Kind::TooLarge};
}

}  // namespace pockmire
