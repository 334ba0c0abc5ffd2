// Walks through the game's screens in the real window and prints what each costs.

#include <fmt/format.h>

#include <cstdlib>

#include "pace/frame_rate.hpp"
#include "pace/stopwatch.hpp"
#include "run/control.hpp"

namespace pockmire {
namespace {

constexpr int kStay = 75;  // frames on each screen
constexpr int kLoadFrames = 4;

// Takes the driver to one screen after another and has the stopwatch time each. Getting to a
// screen's starting point happens outside the timed script, so only the script's own frames are
// counted.
class Tour {
public:
    explicit Tour(std::string_view prefix) : prefix_(prefix) {}

    void menu_screens() {
        constexpr std::pair<std::string_view, Vec2> kDoors[] = {
            {"menu", {5, 5}},       {"set-up", {895, 547}},     {"information", {1150, 547}},
            {"store", {830, 717}},  {"settings", {1475, 1005}}, {"credits", {200, 1005}},
            {"feeding", {180, 370}}};
        for (const auto& [name, door] : kDoors) {
            // An empty prefix fits every name. The same prefix also picks the runs, so "st" times
            // the store and all the stages.
            if (!name.starts_with(prefix_)) continue;
            driver_.open_menu();
            driver_.global().voreevent = 1;
            // The menu is entered again so that it takes up the event set just above.
            enter(RoomId::Menu);
            watch_.time(name, [&, at = door] {
                driver_.click(at);
                // The click is part of the timed script, so the way into the screen is measured
                // along with the stay on it.
                driver_.frames(2 * kStay);
            });
        }
    }

    void runs() {
        for (int stage = 1; stage <= 6; ++stage) {
            // Six stages at two tiers make twelve runs, each started anew.
            for (const int tier : {0, 12}) {
                const std::string name = fmt::format("stage {}, tier {}", stage, tier);
                if (!name.starts_with(prefix_)) continue;
                start_run(stage, tier);
                watch_.time(name, [&] { survive(2 * kStay); });
            }
        }
        // The game over screen hangs on this name too, because it is reached by way of the
        // illustration.
        if (!std::string_view("illustration").starts_with(prefix_)) return;
        start_run(1, 0);
        // Nothing renews the shield here as survive() does, so the runner is left to die.
        driver_.until([&] { return !run().alive(); });
        watch_.time("illustration",
                    [&] { driver_.until([&] { return run().death == DeathPhase::GameOverScreen; }); });
        watch_.time("game over", [&] { driver_.frames(kStay); });
    }

private:
    Run& run() { return driver_.room<Control>()->run(); }

    void enter(RoomId room) {
        driver_.context().leave_for(room);
        driver_.frames(kLoadFrames);
    }

    void start_run(int stage, int tier) {
        driver_.start_run([&](GlobalState& global) { global.progress.map = stage; });
        enter(stage_room(stage));
        driver_.until([&] { return run().runner.landed(); });
        // The tier is set on the goddess herself, without the offer that a player would accept.
        // The frames after it let the shown tier catch up, with the runner kept alive meanwhile.
        run().goddess.starttimeskip = tier;
        if (tier > 0) run().goddess.start_time_skip_flash();
        while (run().goddess.shown_tier < tier) survive(1);
    }

    void survive(int frames) {
        for (; frames > 0; --frames) {
            // The shield is started again before every frame, so it can't run out during a
            // measurement.
            run().powers.powershield.start();
            driver_.frames();
        }
    }

    std::string_view prefix_;
    Driver driver_;
    // This must stay below driver_, since members are built in order and the stopwatch takes hold
    // of the driver as it is built.
    Stopwatch watch_{driver_};
};

}  // namespace
}  // namespace pockmire

int main(int count, char** arguments) {
    try {
        const std::string_view first = count > 1 ? arguments[1] : "";
        // This is settled before a Tour exists, because the tour's stopwatch and the frame rate
        // measurement each set up a machine of their own.
        if (first == "frame-rate") {
            pockmire::measure_frame_rate(std::chrono::seconds(count > 2 ? std::atoi(arguments[2]) : 10));
            return 0;
        }
        pockmire::Tour tour(first);
        pockmire::Stopwatch::print_heading();
        tour.menu_screens();
        tour.runs();
        // The peak is read last, so it covers every screen that was visited.
        fmt::print("\nPeak memory: {:.0f} MiB\n", pockmire::peak_memory_mib());
    } catch (const std::exception& error) {
        fmt::print(stderr, "pockmire-pace: {}\n", error.what());
        return 1;
    }
}
