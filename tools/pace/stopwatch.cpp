#include "pace/stopwatch.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace pockmire {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
constexpr auto kPeriod = std::chrono::milliseconds(40);

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

}  // namespace

Stopwatch::Stopwatch(Driver& driver) : driver_(driver) {
    machine_.platform().window.set_fullscreen(true);
    driver.screen = &machine_.platform().canvas;
    // Every frame is shown, as in the game, so that each screen is timed after what leads to it.
    frame_start_ = Clock::now();
    driver.after_step = [this] { show_frame(); };
}

void Stopwatch::print_heading() {
    fmt::print("| screen | frames | median ms | worst ms | over 40 ms | step and draw calls ms | cores |\n");
    fmt::print("|---|---|---|---|---|---|---|\n");
}

void Stopwatch::time(std::string_view name, const std::function<void()>& script) {
    whole_.clear();
    calls_.clear();
    timing_ = true;
    const std::clock_t cpu_start = std::clock();
    const Clock::time_point start = Clock::now();
    script();
    timing_ = false;

    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const auto late = [](double milliseconds) { return Milliseconds(milliseconds) > kPeriod; };
    fmt::print("| {} | {} | {:.1f} | {:.1f} | {} | {:.2f} | {:.2f} |\n", name, whole_.size(), median(whole_),
               std::ranges::max(whole_), std::ranges::count_if(whole_, late), median(calls_),
               cpu / Milliseconds(Clock::now() - start).count());
    std::fflush(stdout);
}

/// Whether the screen is all black or white, where the game is free to load pictures.
bool Stopwatch::blank() const {
    const FakeCanvas& drawn = driver_.look();
    return (drawn.sprites.empty() && drawn.texts.empty()) ||
           std::ranges::any_of(drawn.covers, [](const Paint& cover) { return cover.alpha > 0.98; });
}

void Stopwatch::show_frame() {
    Clock::time_point called;
    machine_.show([&](Canvas& canvas) {
        driver_.game().draw(canvas);
        called = Clock::now();
    });
    const Clock::time_point shown = Clock::now();
    // A frame is late on the screen for as long as the one before it stays there.
    if (!std::exchange(was_blank_, blank()) && timing_) {
        whole_.push_back(Milliseconds(shown - frame_start_).count());
        calls_.push_back(Milliseconds(called - frame_start_).count());
    }
    machine_.next_frame();
    std::this_thread::sleep_until(frame_start_ + kPeriod);
    frame_start_ = Clock::now();
}

}  // namespace pockmire
