/*
 * Collects chests and pick-ups for the runner, then the decoy, then the fairy, each taking at most
 * one of either per call. A chest pays points; a pick-up goes into a stock, takes effect at once,
 * or is paid out when its stock has no room. Each gain leaves a floating text where it was found.
 */
#include "run/collect.hpp"

#include "engine/collision.hpp"

namespace pockmire {
namespace {

// Holds copies, which stay the same while the run changes.
struct Collector {
    Vec2 at;
    Box box;
};

int points_factor(const Run& run) {
    return run.powers.powerx2.running() ? 2 : 1;
}

void credit_chests(Run& run, Amount chests, Vec2 at) {
    run.score.pointchest += chests;
    run.score.paidpointchest += chests;
    run.effects.texts.push_back({at, chests});
}

/// The nearest chest, or a closed one that lies against it: an empty chest must not hide a full one.
SupplyChest* chest_in_reach(std::vector<SupplyChest>& chests, const Collector& collector) {
    const auto can_take = [&](const SupplyChest& chest) {
        return chest.closed() && chest.box().overlaps(collector.box);
    };
    // Null when there are no chests at all.
    SupplyChest* closest = nearest(chests, collector.at);
    if (!closest || can_take(*closest)) return closest;
    // The replacement must touch both the collector and the nearest chest, so a closed chest
    // elsewhere isn't taken in its stead.
    const auto other = std::ranges::find_if(chests, [&](const SupplyChest& chest) {
        return can_take(chest) && chest.box().overlaps(closest->box());
    });
    return other == chests.end() ? nullptr : &*other;
}

void take_chest(Run& run, const Context& context, SupplyChest& chest) {
    chest.become(ChestState::Opened);
    run.setup.play(context, Sound::Item);
    // Converted first, so the doubling is worked out as an Amount: 500 becomes 1000 while the
    // double points run.
    credit_chests(run, Amount{chest.money} * points_factor(run), chest.at);
    cue_chest(run, context);
}

void take_time_skip(Goddess& goddess) {
    // Counted in every case; only the flash depends on how far she is, and that test relies on the
    // order of the GoddessAction values.
    ++goddess.timeskip;
    // From the lift on she is growing already, or about to: the skip is held for that.
    if (goddess.eact < GoddessAction::Lift) goddess.start_time_skip_flash();
}

void apply_power(Run& run, PowerUpKind kind, const Collector& collector) {
    Powers& powers = run.powers;
    switch (kind) {
        case PowerUpKind::DoublePoints: powers.powerx2.start(); break;
        case PowerUpKind::Shield: powers.powershield.start(); break;
        case PowerUpKind::Fairy:
            // A fairy already out keeps its place, and only its time is started again.
            if (!powers.fairy) powers.fairy = {collector.at};
            powers.powerfairy.start();
            break;
        case PowerUpKind::StaminaRefill: run.runner.playerstam = run.setup.stats.full_stamina(); break;
        case PowerUpKind::TimeSkip: take_time_skip(run.goddess); break;
        case PowerUpKind::EventCoin:
            run.score.pointholiday += points_factor(run);
            run.score.paidpointholiday += points_factor(run);
            break;
        default: break;  // decoys and totems go into a stock
    }
}

void take_pickup(Run& run, Context& context, const PickUp& pickup, const Collector& collector) {
    // Read before apply_power, as a DoublePoints taken here could change it.
    const int factor = points_factor(run);
    run.setup.play(context, Sound::Item);
    run.tutorial.cue(TutorialCue::PowerUpTaken);

    const auto stock = stock_of(pickup.kind, context.global.progress);
    // All or nothing: with one place left and a factor of 2, both are paid for and the stock stays
    // as it was. The return also skips apply_power.
    if (stock && stock->count + factor > kMaxStock)
        return credit_chests(run, stock->price * factor, pickup.at);
    if (stock) stock->count += factor;
    apply_power(run, pickup.kind, collector);

    FloatingText text{.at = pickup.at, .picture = pickup, .glow = pickup.glow};
    if (pickup.sprite != Sprite::powerups) text.plus = factor;
    run.effects.texts.push_back(text);
}

void collect(Run& run, Context& context, const Collector& collector) {
    if (SupplyChest* chest = chest_in_reach(run.chests, collector)) take_chest(run, context, *chest);

    std::vector<PickUp>& pickups = run.pickups;
    if (std::ranges::none_of(pickups, [&](const PickUp& p) { return p.box().overlaps(collector.box); }))
        return;
    // Something overlaps, so the list isn't empty and there is a nearest one.
    const PickUp* taken = nearest(pickups, collector.at);
    take_pickup(run, context, *taken, collector);
    // Erased only now, because take_pickup reads it by reference. The distance from the first
    // element gives its index.
    pickups.erase(pickups.begin() + (taken - pickups.data()));
}

}  // namespace

void collect_all(Run& run, Context& context) {
    collect(run, context, {run.runner.at, run.runner.box()});
    if (run.decoy) collect(run, context, {run.decoy->at, run.decoy->box()});
    // Tested last, so a fairy that the runner or the decoy has just brought out collects in this
    // same call.
    if (run.powers.fairy) collect(run, context, {run.powers.fairy->at, run.powers.fairy->box()});
}

}  // namespace pockmire
