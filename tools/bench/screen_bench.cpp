#include <benchmark/benchmark.h>

#include <functional>

#include "harness/run_script.hpp"
#include "platform/sdl/asset_files.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "run/growth.hpp"

namespace pockmire {
namespace {

/// The canvas of the real window, which builds each frame's list of vertices but never rasterises it.
class ListOnly {
public:
    explicit ListOnly(Driver& driver) { driver.screen = &canvas_; }

    void draw(Driver& driver) {
        canvas_.start_frame(window_.viewport_pixels());
        driver.game().draw(canvas_);
    }

private:
    AssetFiles files_;
    SdlWindow window_{SdlWindow::Kind::Offscreen};
    SdlCanvas canvas_{window_.renderer(), files_};
};

/// A step of a screen and the draw calls of its frame. `frame` makes one step, and may keep it busy.
void ScreenFrame(benchmark::State& state, const std::function<void(Driver&)>& open,
                 const std::function<void(Driver&)>& frame) {
    Driver driver;
    ListOnly list(driver);
    open(driver);
    for ([[maybe_unused]] auto round : state) {
        frame(driver);
        list.draw(driver);
    }
}

void step(Driver& driver) {
    driver.frames();
}

/// Opens the menu with the feeding on, and the screen behind `door`.
std::function<void(Driver&)> menu_screen(Vec2 door) {
    return [door](Driver& driver) {
        driver.open_menu();
        driver.global().voreevent = 1;
        driver.context().leave_for(RoomId::Menu);
        driver.frames(4);
        driver.click(door);
        driver.frames(50);
    };
}

void open_top_tier(Driver& driver) {
    start_at_tier(driver, kTopTier);
}

/// A shielded runner who goes back and forth under the top tier's stomps.
void top_tier_step(Driver& driver) {
    static int frame = 0;
    run_of(driver).powers.powershield.start();
    driver.input.keys[Key::Left].report(++frame % 100 < 50);
    driver.input.keys[Key::Right].report(frame % 100 >= 50);
    driver.frames();
}

BENCHMARK_CAPTURE(ScreenFrame, main_menu, menu_screen({5, 5}), step)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, set_up, menu_screen({895, 547}), step)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, store, menu_screen({830, 717}), step)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, settings, menu_screen({1475, 1005}), step)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, feeding, menu_screen({180, 370}), step)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenFrame, top_tier_run, open_top_tier, top_tier_step)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pockmire
