#include <benchmark/benchmark.h>

#include "harness/run_script.hpp"
#include "run/growth.hpp"

namespace pockmire {
namespace {

constexpr int kChests = 20;  // several times what the fastest carriage leaves lying

/// Tops the stage up with a fairy, a decoy and chests, and keeps the runner alive and running.
void keep_busy(Driver& driver, int frame) {
    Run& run = run_of(driver);
    run.powers.powershield.start();
    run.powers.powerfairy.start();
    if (!run.powers.fairy) run.powers.fairy = {run.runner.at};
    if (!run.decoy) run.decoy = {run.runner, DecoyKind::Translucent, Lifetime()};
    while (std::ssize(run.chests) < kChests)
        run.chests.emplace_back(chest_kinds().back(), Vec2{600.0 + frame * 97 % 1800, kStandingY});
    driver.input.keys[Key::Left].report(frame % 100 < 50);
    driver.input.keys[Key::Right].report(frame % 100 >= 50);
    driver.audio.played.clear();
}

/// A whole step of the game at the top tier, after so many minutes of such play.
void BusiestStep(benchmark::State& state) {
    Driver driver;
    start_at_tier(driver, kTopTier);
    int frame = 0;
    const auto step = [&] {
        keep_busy(driver, frame++);
        driver.frames();
    };
    while (frame < state.range(0) * 60 * 25) step();
    for ([[maybe_unused]] auto round : state) step();
    if (!run_of(driver).alive()) state.SkipWithError("the runner was crushed");
}
BENCHMARK(BusiestStep)->ArgName("minutes")->Arg(0)->Arg(60)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pockmire
