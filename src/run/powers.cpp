/*
 * Steps the powers that the runner has picked up: their timers, the shield's glow and the fairy's
 * flight. The fairy picks a target afresh in each frame, so it turns at once when loot appears or
 * goes.
 */
#include "run/powers.hpp"

#include "engine/collision.hpp"
#include "run/run.hpp"

namespace pockmire {
namespace {

constexpr double kFairySpeed = 15;
constexpr int kChestsInSight = 7;
constexpr int kSmallestPulse = 10;
constexpr int kLargestPulse = 20;

// The step first climbs from 0 to 20, then swings between 10 and 20. A turn uses a frame in which
// the height already changes the new way, so later swings are 11 frames of 2 units each way and
// the fairy doesn't drift.
void pulse(Fairy& fairy) {
    if (fairy.rising ? fairy.step >= kLargestPulse : fairy.step <= kSmallestPulse) {
        fairy.rising = !fairy.rising;
    } else {
        fairy.step += fairy.rising ? 1 : -1;
    }
    fairy.at.y += fairy.rising ? -2 : 2;
}

/// The nearest closed chest, unless too many empty ones are nearer still.
const SupplyChest* chest_in_sight(const std::vector<SupplyChest>& chests, Vec2 from) {
    const auto nearer = [&](const SupplyChest& a, const SupplyChest& b) {
        return (a.at - from).length() < (b.at - from).length();
    };
    const SupplyChest* found = nullptr;
    for (const SupplyChest& chest : chests) {
        if (chest.closed() && (!found || nearer(chest, *found))) found = &chest;
    }
    if (!found) return nullptr;
    const auto before =
        std::ranges::count_if(chests, [&](const auto& chest) { return nearer(chest, *found); });
    return before < kChestsInSight ? found : nullptr;
}

const Instance& fairy_target(const Run& run, const Fairy& fairy) {
    const Instance* chest = chest_in_sight(run.chests, fairy.at);
    const Instance* pickup = nearest(run.pickups, fairy.at);
    // Compares the gaps between boxes, not centres; at equal gaps the pick-up wins. Without loot
    // the fairy follows the runner.
    if (chest && (!pickup || gap(chest->box(), fairy.box()) < gap(pickup->box(), fairy.box()))) return *chest;
    return pickup ? *pickup : run.runner;
}

void fly(const Run& run, Fairy& fairy) {
    pulse(fairy);
    const double ahead = fairy_target(run, fairy).at.x - fairy.at.x;
    // Within one stride it stays put, as a full stride would carry it past the target and back.
    if (std::abs(ahead) > kFairySpeed) fairy.at.x += std::copysign(kFairySpeed, ahead);
}

}  // namespace

void step_powers(Run& run, Random& random) {
    Powers& powers = run.powers;
    if (powers.powershield.running()) powers.shield_glow.step(random);
    if (powers.fairy) fly(run, *powers.fairy);
    // In the tutorial the fairy still flies, but no power runs out.
    if (run.tutorial.active()) return;
    for (TimedPower* power : {&powers.powerx2, &powers.powershield, &powers.powerfairy}) power->run_down();
    if (!powers.powerfairy.running()) powers.fairy.reset();
}

}  // namespace pockmire
