/*
 * Turns the state of a run into key presses, one frame at a time. On every fifth frame of a living
 * runner, play_frame lets replan rehearse the candidate plans on copies of the run and keep the
 * one that loses the fewest frames. In between, the kept plan goes on steering by what it sees.
 * The rehearsals share one imagined context, reseeded before each, so the real game's generator is
 * never drawn from.
 */
#include "autoplay/pilot.hpp"

#include "harness/run_script.hpp"

namespace pockmire {
namespace {

constexpr int kReactionFrames = 5;  // a fifth of a second between decisions
constexpr int kFutures = 8;
constexpr int kHorizon = 2000;
constexpr std::size_t kErrandsTried = 2;

constexpr double kMiddle = (kMiddleBandLeft + kMiddleBandRight) / 2;
constexpr double kHomes[] = {kMiddle, kMiddleBandRight - 30, kMiddleBandLeft + 30};

/// The x of the nearest loot. Time skips are left lying: the pilot earns its tiers.
std::vector<double> errands(const Run& run) {
    std::vector<double> spots;
    // Past a third of the camping limit no loot is offered, which leaves only the waiting places
    // to choose from.
    if (run.goddess.playertrapt > kCampingLimit / 3) return spots;
    for (const SupplyChest& chest : run.chests) {
        if (chest.closed()) spots.push_back(chest.at.x);
    }
    for (const PickUp& pickup : run.pickups) {
        if (pickup.kind != PowerUpKind::TimeSkip) spots.push_back(pickup.at.x);
    }
    std::ranges::sort(spots, {}, [&](double x) { return std::abs(x - run.runner.at.x); });
    while (spots.size() > kErrandsTried) spots.pop_back();
    return spots;
}

/// The run without what can't hurt, which makes it quick to copy and to play.
Run chase_of(Run run) {
    run.chests.clear();
    run.pickups.clear();
    run.effects = {};
    return run;
}

}  // namespace

Pilot::Pilot(Driver& driver, Decoys decoys) : driver_(driver), decoys_(decoys) {}

// The order matters, because replan settles ties for the earlier plan: loot comes before waiting,
// and staying put is last. Each add makes 9 plans, so two errands, three homes and the present
// spot make 54.
std::vector<Plan> Pilot::candidates(const Run& run) const {
    std::vector<Plan> plans;
    const auto add = [&](std::optional<double> errand, double home) {
        for (const Gait effort : {Gait::Sprint, Gait::Dash, Gait::Walk}) {
            for (const Shelter shelter : {Shelter::Arch, Shelter::BehindHeel, Shelter::PastToe})
                plans.push_back({errand, home, shelter, effort});
        }
    };
    for (const double errand : errands(run)) add(errand, kMiddle);
    for (const double home : kHomes) add(std::nullopt, home);
    add(std::nullopt, run.runner.at.x);
    return plans;
}

int Pilot::rehearse(const Run& run, Plan plan, int future) {
    // Every plan of one decision meets the same futures.
    imagined_.random = Random(~static_cast<std::uint64_t>(frames_ * kFutures + future));
    nowhere_.audio = {};
    Run copy = run;
    bool stomped = false;
    for (int frame = 0; frame < kHorizon; ++frame) {
        step_chase(copy, imagined_, plan.steer(copy));
        if (!copy.alive()) return frame;
        const GoddessAction action = copy.goddess.eact;
        // A rehearsal may begin while she rests from the last stomp, so Rest ends it only once a
        // new stomp has been seen. The comparisons rely on the order of the enum's values.
        if (action >= GoddessAction::Rest && stomped) break;
        stomped |= action >= GoddessAction::Stomp && action < GoddessAction::Rest;
    }
    return kHorizon;
}

bool Pilot::replan(const Run& run) {
    // The candidates below still need the full run, since this copy has no loot to make errands
    // of.
    const Run chase = chase_of(run);
    // One more than the worst loss, 8 * 2000 = 16000, so the first candidate is always taken, even
    // if it dies at once in every future.
    int least_lost = kFutures * kHorizon + 1;
    for (const Plan& plan : candidates(run)) {
        int lost = 0;
        for (int future = 0; future < kFutures && lost < least_lost; ++future)
            lost += kHorizon - rehearse(chase, plan, future);
        if (lost >= least_lost) continue;
        least_lost = lost;
        plan_ = plan;
        if (lost == 0) break;
    }
    // The limit is 5333 lost frames. Dying at frame 100 in two futures loses 3800 and passes; in
    // three it loses 5700 and counts as trouble.
    return least_lost < kFutures * kHorizon / 3;
}

void Pilot::play_frame() {
    const Run& run = run_of(driver_);
    RunnerInput wish;
    if (run.alive()) {
        const bool in_trouble = frames_++ % kReactionFrames == 0 && !replan(run);
        wish = plan_.steer(run);
        wish.throw_decoy = in_trouble && decoys_ == Decoys::Throw && run.goddess.eact < GoddessAction::Stomp;
    }
    Buttons<Key>& keys = driver_.input.keys;
    keys[Key::Left].report(wish.key_left);
    keys[Key::Right].report(wish.key_right);
    keys[Key::Shift].report(wish.sprint);
    // Control goes down only when it isn't held, so a lasting wish to dash becomes repeated
    // presses.
    keys[Key::Control].report(wish.dash && !keys[Key::Control].held);
    keys[Key::Space].report(wish.throw_decoy);
    driver_.frames();
}

}  // namespace pockmire
