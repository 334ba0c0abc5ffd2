#pragma once

#include <optional>

#include "engine/instance.hpp"
#include "gamedata/progress.hpp"
#include "run/lifetime.hpp"
#include "ui/glow.hpp"

namespace pockmire {

struct Run;

/// Also the frame of its picture.
enum class ChestState { Closed, Opened, Crushed };

struct SupplyChest : Instance {
    SupplyChest(const ChestKind& kind, Vec2 dropped_at);

    int money;          // what it is worth
    bool grav = false;  // it has stopped rising out of the carriage
    Lifetime life{100};

    [[nodiscard]] ChestState state() const { return static_cast<ChestState>(frame()); }
    [[nodiscard]] bool closed() const { return state() == ChestState::Closed; }
    /// Opened or crushed, it starts to fade.
    void become(ChestState state);
};

enum class PowerUpKind {
    DoublePoints,
    Shield,
    Fairy,
    StaminaRefill,
    Decoy,
    TranslucentDecoy,
    InvulnerableDecoy,
    Totem,
    StaminaTotem,
    InvulnerabilityTotem,
    TimeSkip,
    EventCoin,
};

/// The kind's frame of the sprite `powerups`. Decoys and coins have sprites of their own.
constexpr int sheet_frame(PowerUpKind kind) {
    constexpr int kDecoyKinds = 3;
    return static_cast<int>(kind) - (kind >= PowerUpKind::Totem ? kDecoyKinds : 0);
}

/// The stock that a decoy or totem pick-up goes into, and what it is worth when that is full.
struct Stock {
    int& count;
    Amount price;
};
std::optional<Stock> stock_of(PowerUpKind kind, Progress& progress);

struct PickUp : Instance {
    PickUp(PowerUpKind of_kind, Holiday holiday, double x);

    PowerUpKind kind;
    Vec2 start;  // it bobs along a square around this point
    int st = 0;  // the side of that square
    Lifetime life{200};
    std::optional<Glow> glow;
};

void step_chests(Run& run);
void step_pickups(Run& run, Random& random);

}  // namespace pockmire
