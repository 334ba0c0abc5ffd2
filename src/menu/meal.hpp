#pragma once

#include <optional>
#include <vector>

#include "ui/context.hpp"

namespace pockmire {

/// What can be bought for a goddess. The values are those of `winitem`.
enum class Dish { Candy = 1, TenCandies, Trick };

enum class FeedingPhase { Idle, Bought, Falling, Resting, ChewUp, ChewDown, Swallowed, Aftermath };

inline constexpr int kCandyKinds = 6;

/// What one candy of that kind, from 0, does to her meter.
int candy_worth(GoddessLine goddess, int kind);

/// One feeding, from the purchase to the moment when the goddess is ready for the next.
class Meal {
public:
    struct Morsel {
        Sprite sprite;
        Vec2 at;
        SpriteStyle style;
    };

    void order(Dish dish);
    /// One frame with no window open. In the frame of the swallow it returns what the meal is worth.
    std::optional<int> step(Context& context, GoddessLine goddess);

    [[nodiscard]] FeedingPhase phase() const { return voreevent_t; }
    [[nodiscard]] bool mouth_open() const;
    /// What has been dropped and is not yet swallowed.
    [[nodiscard]] const std::vector<Morsel>& morsels() const { return voreevent_c; }

private:
    void drop(Context& context);
    void fall();
    /// Starts the next phase when this one has lasted `frames`.
    bool after(int frames, FeedingPhase next, const Context& context, Sound sound);
    void chew(const Context& context);
    int swallow(GoddessLine goddess);

    FeedingPhase voreevent_t = FeedingPhase::Idle;
    int voreevent_ts = 0;  // frames spent in a waiting phase
    Dish voreevent_cq = Dish::Candy;
    std::vector<Morsel> voreevent_c;
    double voreevent_c1ym = 0;  // how far below the tongue's line the first morsel lands
};

}  // namespace pockmire
