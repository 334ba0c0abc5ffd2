#pragma once

#include "ui/context.hpp"

namespace pockmire {

enum class MenuEntry { Launch, FromRun };

class Menu final : public Room {
public:
    Menu(Context&, MenuEntry) {}
    /// Loads the pictures that the room shows first.
    static void prefetch(const Context&) {}

    void step() override {}
    void draw(Canvas&) const override {}
};

}  // namespace pockmire
