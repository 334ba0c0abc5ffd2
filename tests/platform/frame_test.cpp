/*
 * Checks the platform's small pure rules by feeding them made-up times, button reports, window
 * sizes and addresses, so no window or real waiting is needed.
 */
#include <gtest/gtest.h>

#include "platform/frame_clock.hpp"
#include "platform/input.hpp"
#include "platform/link.hpp"
#include "platform/viewport.hpp"

namespace pockmire {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, LateWakingDoesNotDriftAndAStallIsNotReplayed) {
    const FrameClock::Time start;
    FrameClock clock(start);
    int steps = 0;
    for (auto now = start; now < start + 100s; now = clock.next_step() + 7ms)
        steps += clock.steps_due(now, 26);
    EXPECT_EQ(steps, 2600);
    // At 25 steps a second a step lasts 40 ms, so 50 ms late makes two due; 5 s late spans 125 but
    // yields one.
    EXPECT_EQ(clock.steps_due(clock.next_step() + 50ms, 25), 2);
    EXPECT_EQ(clock.steps_due(clock.next_step() + 5s, 25), 1);
}

TEST(ButtonState, TapsWithinOneFrameAreEachSeenHeld) {
    ButtonState button;
    // The repeated true adds no press, so these reports are two taps.
    for (const bool down : {true, true, false, true, false}) button.report(down);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        button.next_frame();
        seen += button.pressed && button.held ? 'v' : button.released ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST(Viewport, ThePointerMapsThroughTheBlackBars) {
    // The picture is 1920 wide with bars of 320 at each side; in the tall window it ends at 770.
    const Box wide = viewport({2560, 1080}, false);
    EXPECT_DOUBLE_EQ(map_point({320, 0}, wide, kScreen).x, 0);
    const Box tall = viewport({960, 1000}, false);
    EXPECT_DOUBLE_EQ(map_point({960, 770}, tall, kScreen).y, 1080);
    EXPECT_DOUBLE_EQ(map_point({960, 500}, viewport({960, 1000}, true), kScreen).y, 540);
}

TEST(Link, OnlyPlainWebAddressesPass) {
    EXPECT_TRUE(is_web_address("https://example.com/games?a=1"));
    for (const char* url :
         {"file:///etc/passwd", "--help", "https://", "http://a\n[PDI]", "https://a b", ""}) {
        EXPECT_FALSE(is_web_address(url)) << url;
    }
}

}  // namespace
}  // namespace pockmire
