#pragma once

#include <optional>
#include <vector>

#include "menu/plus_text.hpp"
#include "ui/context.hpp"
#include "ui/painter.hpp"

namespace pockmire {

/// The roll of the credits, with chests rising beside it for the player to tap. It can't be skipped.
class Credits {
public:
    /// True in the frame in which the roll ends: the chests are paid and saved, and the next step starts
    /// over.
    bool step(Context& context);
    void draw(const Painter& painter) const;

private:
    struct Chest {
        ChestKind kind;
        Vec2 at;
        bool open = false;
    };

    struct Roll {
        int credits_y = 1300;       // of the title
        Amount credits_chests = 0;  // the worth of those opened
        int credits_chestst = 0;    // frames since the last chest
        std::vector<Chest> chests;
        PlusTexts plus_texts;
    };

    void spawn_chest(Random& random);
    void step_chests(const Context& context);

    Roll roll_;
    std::optional<double> credits_chestsp;  // x of the next chest; the sides take turns, also between rolls
};

}  // namespace pockmire
