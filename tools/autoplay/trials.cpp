/*
 * Plays whole games through a Driver and counts how they end. Each trial seeds its driver before
 * the game starts, then lets a pilot, a tutorial follower or nobody at all work the keys until the
 * runner dies or a limit is reached. survival and stomps_to_crush_idler advance by play_stomp,
 * which takes the frame to play as a callback, while climb counts frames itself.
 */
#include "autoplay/trials.hpp"

#include "autoplay/pilot.hpp"
#include "harness/run_script.hpp"
#include "run/growth.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

constexpr int kFramesAMinute = 25 * 60;
/// She quickens without end, so a tier is measured over about the time that a run spends in one.
constexpr int kStompsARun = 20;

void start_against(Driver& driver, int goddess, int tier, int stock = 0) {
    start_at_tier(driver, tier, [&](GlobalState& global) {
        Progress& progress = global.progress;
        const Item& item = ItemCatalogue::item(ItemKind::Goddess, goddess);
        progress.grant(item);
        progress.select(item);
        upgrade_fully(progress);
        progress.decoys = progress.totems = stock;
    });
}

/// Plays until the foot has landed and come to rest. False when a shield or a time skip interfered.
bool play_stomp(const Run& run, const std::function<void()>& play_frame) {
    const auto down = [&] {
        return run.goddess.eact >= GoddessAction::Stomp && run.goddess.eact < GoddessAction::Rest;
    };
    while (!down()) play_frame();
    bool shielded = false;
    while (down() && run.alive()) {
        // Looked at before every frame, so a shield that runs for only part of the landing still
        // spoils the stomp.
        shielded |= run.powers.powershield.running();
        play_frame();
    }
    // A death always counts. A stomp survived counts only without a shield and if she went on to
    // Rest itself, not to some later action.
    return !run.alive() || (!shielded && run.goddess.eact == GoddessAction::Rest);
}

}  // namespace

void upgrade_fully(Progress& progress) {
    progress.stvel = progress.maxstam = 5;
    progress.carriage = progress.fortune = progress.recovery = 3;
}

bool finishes_tutorial(int seed) {
    Driver driver;
    driver.system.seed = seed;
    start_landed(driver, [](GlobalState& global) { global.settings.tutorial = Tutorial::Start; });
    const Run& run = run_of(driver);
    for (int move = 0; move < 5 * kFramesAMinute && run.tutorial.active() && run.alive(); ++move)
        follow_tutorial(driver);
    // A pupil who dies or runs out of moves leaves the tutorial active, and so fails.
    return !run.tutorial.active();
}

Survival survival(int goddess, int tier, int stomps, int seed) {
    Survival result;
    // One seed yields a series of launches, because a single run gives 20 stomps at most: 50 of
    // them take at least three runs.
    for (Random seeds(seed); result.stomps < stomps;) {
        Driver driver;
        driver.system.seed = seeds.below(1'000'000'000);
        start_against(driver, goddess, tier);
        const Run& run = run_of(driver);
        Pilot pilot(driver, Pilot::Decoys::Keep);
        for (int stomp = 0; stomp < kStompsARun && result.stomps < stomps && run.alive(); ++stomp) {
            const bool counts = play_stomp(run, [&] { pilot.play_frame(); });
            // This comes before the counting, so a stomp during which the tier changed is dropped,
            // even a deadly one.
            if (run.goddess.shown_tier != tier) break;
            if (counts) ++result.stomps;
            // play_stomp returns true for every death, so each crush is also among the stomps and
            // percent() stays between 0 and 100.
            if (!run.alive()) ++result.crushes;
        }
    }
    return result;
}

std::optional<int> stomps_to_crush_idler(int goddess, int tier, int limit, int seed) {
    Driver driver;
    driver.system.seed = seed;
    start_against(driver, goddess, tier);
    const Run& run = run_of(driver);
    for (int stomp = 1; stomp <= limit; ++stomp) {
        play_stomp(run, [&] { driver.frames(); });
        if (!run.alive()) return stomp;
    }
    return std::nullopt;
}

Climb climb(int goddess, int stock, int seed) {
    Driver driver;
    driver.system.seed = seed;
    start_against(driver, goddess, 0, stock);
    const Run& run = run_of(driver);
    Pilot pilot(driver, Pilot::Decoys::Throw);
    const auto at_top = [&] {
        return run.goddess.shown_tier == kTopTier && run.score.pointchest >= chests_for_tier(kTopTier);
    };
    int frames = 0;
    // Two hours of game time, 180000 frames, is the limit. A death ends the climb only once it has
    // gone past the offer to revive.
    for (; frames < 120 * kFramesAMinute && !at_top() && run.death <= DeathPhase::ReviveOffer; ++frames) {
        // The pilot works only the keys, so the dialog has to be clicked here.
        if (run.death == DeathPhase::ReviveOffer) driver.click(kSmallDialog.first.centre());
        pilot.play_frame();
    }
    // Whole minutes, rounded down: 44999 frames make 29.
    return {at_top(), frames / kFramesAMinute, run.score.used_decoys, run.score.used_totems};
}

}  // namespace pockmire
