// Plays the game headless and prints how hard it is. Fails when a target is missed.

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "autoplay/trials.hpp"
#include "run/growth.hpp"

namespace pockmire {
namespace {

constexpr int kTutorialSeeds = 200;
// Tiers count from 0, so the top tier itself needs one more column.
constexpr int kTiers = kTopTier + 1;
constexpr int kIdlerSeeds = 5;
constexpr int kIdlerStomps = 30;
constexpr int kStock = 30;

/// The results of trial(0) to trial(count - 1), from every core.
template <typename Trial>
auto in_parallel(int count, Trial trial) {
    // The vector gets its full size before any worker starts, so each trial writes to an element
    // of its own and needs no lock. That holds only while no trial returns bool, since
    // vector<bool> packs neighbours into shared bytes.
    std::vector<decltype(trial(0))> results(count);
    std::atomic<int> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown; one worker still runs then.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            // The atomic counter hands every index to exactly one worker, whichever is free. Each
            // worker stops at its first index past the end.
            for (int index = next++; index < count; index = next++) results[index] = trial(index);
        });
    }
    for (std::thread& worker : workers) worker.join();
    return results;
}

int goddesses() {
    return static_cast<int>(ItemCatalogue::of(ItemKind::Goddess).size());
}

/// The least percentage of stomps to be survived.
double target(int tier) {
    return tier <= 6 ? 90 : 50;
}

bool report_tutorial() {
    // The lambda returns 1 or 0 instead of a bool, which in_parallel could not store from several
    // threads.
    const auto results =
        in_parallel(kTutorialSeeds, [](int seed) { return finishes_tutorial(seed) ? 1 : 0; });
    const auto finished = std::ranges::count(results, 1);
    fmt::print("Tutorial: finished for {} of {} seeds\n", finished, kTutorialSeeds);
    return finished == kTutorialSeeds;
}

bool report_survival(int stomps) {
    // One number holds both goddess and tier: if there were 10 tiers, cell 23 would be goddess 2
    // at tier 3. It also serves as the seed, so each cell plays different games that repeat on the
    // next launch.
    const auto cells = in_parallel(
        goddesses() * kTiers, [&](int cell) { return survival(cell / kTiers, cell % kTiers, stomps, cell); });
    fmt::print("\nPercentage survived of {} stomps (! marks a missed target)\ngoddess \\ tier", stomps);
    for (int tier = 0; tier < kTiers; ++tier) fmt::print("{:4} ", tier);
    bool met = true;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        if (cell % kTiers == 0) fmt::print("\n{:7}       ", cell / kTiers);
        const bool enough = cells[cell].percent() >= target(cell % kTiers);
        // Rounded down, so that 89.6 against a target of 90 shows as 89! and not as a puzzling
        // 90!.
        fmt::print("{:4.0f}{}", std::floor(cells[cell].percent()), enough ? ' ' : '!');
        met &= enough;
    }
    fmt::print("\n");
    return met;
}

bool report_idlers() {
    const auto results = in_parallel(goddesses() * kTiers * kIdlerSeeds, [](int seed) {
        // Five neighbouring seeds share a cell: 0 to 4 play goddess 0 at tier 0, and 5 starts the
        // next tier.
        const int cell = seed / kIdlerSeeds;
        return stomps_to_crush_idler(cell / kTiers, cell % kTiers, kIdlerStomps, seed);
    });
    const auto spared = std::ranges::count(results, std::optional<int>());
    // An empty optional orders below any number, so the maximum is the latest crushing stomp, and
    // 0 stands in when every idler was spared.
    fmt::print("\nStanding still: crushed in {} of {} runs, by stomp {} at the latest\n",
               std::ssize(results) - spared, results.size(), std::ranges::max(results).value_or(0));
    return spared == 0;
}

bool report_climbs() {
    const auto climbs = in_parallel(goddesses(), [](int goddess) { return climb(goddess, kStock, goddess); });
    fmt::print("\nTo tier {} on chests, starting with {} decoys and totems\n", kTopTier, kStock);
    fmt::print("goddess  reached  minutes  decoys  totems\n");
    for (int goddess = 0; const Climb& run : climbs) {
        fmt::print("{:7}  {:>7}  {:7}  {:6}  {:6}\n", goddess++, run.reached_top ? "yes" : "NO", run.minutes,
                   run.used_decoys, run.used_totems);
    }
    return std::ranges::all_of(climbs, &Climb::reached_top);
}

}  // namespace
}  // namespace pockmire

int main(int argc, char** argv) {
    using namespace pockmire;
    // atoi gives 0 for text that isn't a number, which the check below turns into the usage
    // message.
    const int stomps = argc > 1 ? std::atoi(argv[1]) : 200;
    if (argc > 2 || stomps < 1) {
        fmt::print(stderr, "usage: pockmire-autoplay [stomps for each goddess and tier]\n");
        return 2;
    }
    bool met = report_tutorial();
    // Unlike &&, &= still calls the report after a missed target, so all four are printed.
    met &= report_survival(stomps);
    met &= report_idlers();
    met &= report_climbs();
    fmt::print("\n{}\n", met ? "Every target is met." : "A target is missed.");
    return met ? 0 : 1;
}
