/*
 * Moves and ages the loot of a run: chests that rise from the carriage and drop to the floor, and
 * pick-ups that bob where they lie. The step functions go through the lists in Run once a frame,
 * and erase what has faded out only after the loop, so references into those lists don't outlast a
 * step.
 */
#include "run/loot.hpp"

#include "run/run.hpp"

namespace pockmire {
namespace {

constexpr double kChestScale = 0.2;
constexpr double kChestTopY = 1426;
constexpr double kChestSpeed = 10;

/// Which of the three kinds from `first` on this one is, if any.
template <typename Kind>
std::optional<Kind> among(PowerUpKind kind, PowerUpKind first) {
    // Relies on the three kinds being neighbours in PowerUpKind, in the order of `Kind`. From
    // Decoy (4), TranslucentDecoy (5) gives 1, while Totem (7) gives 3 and so no decoy.
    const int index = static_cast<int>(kind) - static_cast<int>(first);
    return index >= 0 && index < 3 ? std::optional(static_cast<Kind>(index)) : std::nullopt;
}

Instance picture_of(PowerUpKind kind, Holiday holiday, Vec2 at) {
    constexpr double kSheetScale = plshsz / 2;
    constexpr double kOwnScale = kSheetScale + 0.09;
    if (kind == PowerUpKind::EventCoin) return {currency(currency_of(holiday)).sprite, at, kOwnScale};
    if (const auto decoy = among<DecoyKind>(kind, PowerUpKind::Decoy))
        return {consumable(*decoy).sprite, at, kOwnScale};
    return {
        .sprite = Sprite::powerups, .at = at, .scale = kSheetScale, .image_index = 1.0 * sheet_frame(kind)};
}

void fly(SupplyChest& chest) {
    if (chest.grav) {
        if (chest.at.y < kStandingY) chest.at.y += kChestSpeed;
    } else if (chest.at.y > kChestTopY) {
        chest.at.y -= kChestSpeed;
    } else {
        // The turn takes a frame of its own without movement; the fall begins in the next.
        chest.grav = true;
    }
}

void bob(PickUp& pickup) {
    constexpr Vec2 kSides[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    constexpr double kReach = 4.5;  // whole steps pass it at 5
    const Vec2 off = pickup.at - pickup.start;
    for (; pickup.st < std::ssize(kSides); ++pickup.st) {
        const Vec2 way = kSides[pickup.st];
        // Measures how far the pick-up is along the current side's direction. At 5 that side is
        // done and the loop tries the next one in the same frame.
        if (off.x * way.x + off.y * way.y > kReach) continue;
        pickup.at = pickup.at + way;
        return;
    }
    // The lap is complete: the pick-up rests for one frame, then starts down again.
    pickup.st = 0;
}

}  // namespace

SupplyChest::SupplyChest(const ChestKind& kind, Vec2 dropped_at)
    : Instance{kind.sprite, dropped_at, kChestScale}, money(kind.value) {}

void SupplyChest::become(ChestState state) {
    image_index = static_cast<int>(state);
    life.fade();
}

// The count is a reference into `progress`, so the result must not outlive it. Kinds other than
// decoys and totems have no stock here.
std::optional<Stock> stock_of(PowerUpKind kind, Progress& progress) {
    if (const auto decoy = among<DecoyKind>(kind, PowerUpKind::Decoy))
        return Stock{progress.stock(*decoy), consumable(*decoy).price};
    if (const auto totem = among<TotemKind>(kind, PowerUpKind::Totem))
        return Stock{progress.stock(*totem), consumable(*totem).price};
    return std::nullopt;
}

PickUp::PickUp(PowerUpKind of_kind, Holiday holiday, double x)
    : Instance(picture_of(of_kind, holiday, {x, kStandingY})), kind(of_kind), start(at) {
    if (kind == PowerUpKind::InvulnerableDecoy) glow.emplace();
}

void step_chests(Run& run) {
    for (SupplyChest& chest : run.chests) {
        if (!chest.closed() || !run.tutorial.keeps_chests()) chest.life.age();
        fly(chest);
        // Repeated in each frame that the chest lies on the floor, not just when it lands.
        if (chest.grav && chest.at.y >= kStandingY) run.tutorial.cue(TutorialCue::ChestLanded);
    }
    std::erase_if(run.chests, [](const SupplyChest& chest) { return chest.life.over(); });
}

void step_pickups(Run& run, Random& random) {
    for (PickUp& pickup : run.pickups) {
        if (pickup.glow) pickup.glow->step(random);
        if (!run.tutorial.active()) pickup.life.age();
        bob(pickup);
    }
    std::erase_if(run.pickups, [](const PickUp& pickup) { return pickup.life.over(); });
}

}  // namespace pockmire
