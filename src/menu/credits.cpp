/*
 * Runs the credits as a roll that moves up by a fixed amount each step, with chests rising at the
 * same speed in two side lanes. Pressing a chest adds its worth to a sum in the roll, which
 * reaches the player's progress only when the roll ends. Replacing the roll then resets everything
 * but the lane of the next chest.
 */
#include "menu/credits.hpp"

#include <fmt/format.h>

#include "menu/credits_text.hpp"

namespace pockmire {
namespace {

constexpr int kSpeed = 5;
constexpr int kEndY = -11500;

// Chests come while the title is between these two, so the last one has left before the roll ends.
constexpr int kChestsFromY = 1200;
// A chest is gone after 437 moves of 5, from 2080 to below -100. The last can appear with the
// title at -8495 and is gone when the title is at -10675, well before -11500.
constexpr int kChestsUntilY = -8500;
constexpr int kChestWait = 100;
constexpr double kLeftLane = 200;
constexpr double kRightLane = 1720;
constexpr double kSpawnY = 2080;
constexpr double kGoneY = -100;

/// Of 32 draws, how many give each of the chest_kinds(). The other four give nothing.
constexpr std::array kChestOdds{7, 6, 5, 4, 3, 2, 1};
constexpr int kDraws = 32;

std::optional<ChestKind> choose_chest(Random& random) {
    // A draw of 6 drops to -1 at the first kind. A 7 drops to 0, then to -6 at the second. The
    // odds add up to 28, so 28 to 31 never go below 0.
    int draw = random.below(kDraws);
    for (std::size_t kind = 0; kind < kChestOdds.size(); ++kind) {
        draw -= kChestOdds[kind];
        if (draw < 0) return chest_kinds()[kind];
    }
    return std::nullopt;
}

}  // namespace

bool Credits::step(Context& context) {
    // 2560 steps bring the title from 1300 to -11500, and the one after them pays. The sum must be
    // added before the reset clears it.
    if (roll_.credits_y <= kEndY) {
        context.global.progress.add(CurrencyKind::Chests, roll_.credits_chests);
        context.save_gamedata();
        roll_ = {};
        return true;
    }
    roll_.credits_y -= kSpeed;
    if (roll_.credits_y < kChestsFromY && roll_.credits_y > kChestsUntilY) spawn_chest(context.random);
    step_chests(context);
    roll_.plus_texts.step();
    return false;
}

void Credits::spawn_chest(Random& random) {
    if (roll_.credits_chestst < kChestWait) {
        ++roll_.credits_chestst;
        return;
    }
    const auto kind = choose_chest(random);
    // The counter stays at its limit, so the next frame draws again.
    if (!kind) return;
    const double x = credits_chestsp ? *credits_chestsp : random.choose({kLeftLane, kRightLane});
    roll_.chests.push_back({*kind, {x, kSpawnY}});
    roll_.credits_chestst = 0;
    // Mirrors the lane: 200 gives 1720, and 1720 gives 200.
    credits_chestsp = kLeftLane + kRightLane - x;
}

void Credits::step_chests(const Context& context) {
    const Touch& pointer = context.platform.input.pointer();
    for (Chest& chest : roll_.chests) {
        // Tested before the move below, so the press is compared with the place where the chest
        // was last drawn.
        if (!chest.open && pointer.pressed && Box::around(chest.at, 75, 55).contains(pointer.at)) {
            chest.open = true;
            context.play(Sound::Item);
            roll_.credits_chests += chest.kind.value;
            roll_.plus_texts.add(fmt::format("+{}", chest.kind.value), chest.at);
        }
        chest.at.y -= kSpeed;
    }
    std::erase_if(roll_.chests, [](const Chest& chest) { return chest.at.y < kGoneY; });
}

void Credits::draw(const Painter& painter) const {
    for (const Chest& chest : roll_.chests) {
        painter.canvas.sprite(chest.kind.sprite, chest.at, {.frame = chest.open ? 1 : 0, .scale = 0.5});
    }
    roll_.plus_texts.draw(painter.canvas);
    draw_credits_text(painter, roll_.credits_y);
}

}  // namespace pockmire
