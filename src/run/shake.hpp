#pragma once

#include <optional>

#include "engine/random.hpp"
#include "platform/geometry.hpp"

namespace pockmire {

/// The tremor after a stomp. The goddess waits for its end even when the player has turned it off.
class ScreenShake {
public:
    void start() { tremblet_ = 0; }
    void step(Random& random, bool visible);

    [[nodiscard]] bool running() const { return tremblet_.has_value(); }
    /// How far the view is from its place.
    [[nodiscard]] Vec2 offset() const { return offset_; }

private:
    std::optional<int> tremblet_;  // frames since the landing
    Vec2 offset_;
};

}  // namespace pockmire
