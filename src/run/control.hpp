#pragma once

#include "ui/context.hpp"

namespace pockmire {

/// One run, in the stage that `rm` names.
class Control final : public Room {
public:
    explicit Control(Context&) {}
    /// Loads the pictures that the room shows first.
    static void prefetch(const Context&) {}

    void step() override {}
    void draw(Canvas&) const override {}
};

}  // namespace pockmire
