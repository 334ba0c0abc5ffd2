/*
 * Sends carriages across the road, one at a time, and has them throw chests. While there is none,
 * each step counts down to the next; otherwise it sounds the carriage, counts down or drops a
 * chest, and then moves it. Past its exit the supplier is reset, which starts the wait afresh.
 */
#include "run/carriage.hpp"

#include "engine/collision.hpp"
#include "run/run.hpp"

namespace pockmire {
namespace {

constexpr double kRoadY = 1556;
constexpr double kSpeed = 12;
constexpr double kScale = plshsz * 1.25;
constexpr double kImageSpeed = 0.5;

// Left and right limits.
constexpr double kEntries[] = {450, 2570};
constexpr double kExits[] = {496, 2616};
constexpr double kDropLimits[] = {560, 2448};

constexpr int kPostponedDrop = 10;

int drop_interval(const RunStats& stats) {
    // Level 3 gives 60, about 30 steps, since each step takes off 2 on average.
    return 120 - 20 * stats.carriagelv;
}

void await_carriage(Run& run, Random& random) {
    Supplier& supplier = run.supplier;
    // A tutorial beat that waits for a chest skips the countdown and brings the carriage from the
    // right.
    const bool summoned = run.tutorial.beat().until == TutorialCue::ChestLanded;
    if (!run.alive() || (run.tutorial.active() && !summoned)) return;
    supplier.drop -= random.choose({1, 2, 3, 4, 5});
    if (supplier.drop > 0 && !summoned) return;

    const bool from_right = summoned || random.chance(1, 2);
    const Instance picture{.sprite = run.setup.carriage->sprite,
                           .at = {kEntries[from_right ? 1 : 0], kRoadY},
                           .scale = {from_right ? -kScale : kScale, kScale},
                           .image_speed = kImageSpeed};
    supplier.carriage = {picture, drop_interval(run.setup.stats)};
}

/// A tenth quieter for every 200 units between it and the runner.
void rattle(const Run& run, const Context& context, const Carriage& carriage) {
    const Sound sound =
        run.setup.carriage->edition == Holiday::Summer ? Sound::CarriageSummer : Sound::Carriage;
    if (context.platform.audio.is_playing(sound)) return;
    // A gap of 450 loses 2 tenths and plays at 0.8; from 1800 on it stays at 0.1.
    const double tenths_lost = std::floor(gap(carriage.box(), run.runner.box()) / 200);
    run.setup.play(context, sound, std::max(1.0, 10 - tenths_lost) / 10);
}

void drop_chest(Run& run, const Context& context, Carriage& carriage) {
    // The countdown stays spent out here, so a carriage may drop a chest as soon as it is within
    // the limits.
    if (!run.alive() || carriage.at.x <= kDropLimits[0] || carriage.at.x >= kDropLimits[1]) return;
    // Lowered to the runner's height, the box shows whether the foot stands below the carriage; if
    // so, the drop is tried again shortly.
    if (overlaps(run.goddess.foot, carriage.box().moved({0, run.runner.at.y - carriage.at.y}))) {
        carriage.chestdrop = kPostponedDrop;
        return;
    }
    carriage.chestdrop = drop_interval(run.setup.stats);
    // Two tiers share a kind: 4 and 5 both give index 2.
    run.chests.emplace_back(chest_kinds()[run.goddess.shown_tier / 2], carriage.at);
    run.setup.play(context, Sound::Drop);
    cue_chest(run, context);
}

}  // namespace

void step_supplier(Run& run, Context& context) {
    if (!run.tutorial.carriage_moves()) return;
    if (!run.supplier.carriage) return await_carriage(run, context.random);

    Carriage& carriage = *run.supplier.carriage;
    rattle(run, context, carriage);
    if (carriage.chestdrop > 0) {
        carriage.chestdrop -= context.random.choose({1, 2, 3});
    } else {
        drop_chest(run, context, carriage);
    }
    carriage.at.x += std::copysign(kSpeed, carriage.scale.x);
    // Only the exit ahead counts: a carriage from the left starts at 450, already below the left
    // exit. The reset destroys the carriage, so it comes last.
    if (carriage.scale.x < 0 ? carriage.at.x < kExits[0] : carriage.at.x > kExits[1]) run.supplier = {};
}

}  // namespace pockmire
