/*
 * Drives a run into the load room and on to a new run, then to the menu, and checks what is
 * silenced, flushed and loaded on the way. leave_for stops while the load room is still current,
 * so the test can look at the loaded pictures before one more frames() enters the next room.
 */
#include "app/load_room.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/driver.hpp"
#include "menu/menu.hpp"
#include "run/control.hpp"

namespace pockmire {
namespace {

bool has(const std::vector<Sprite>& sprites, Sprite sprite) {
    return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
}

struct LoadRoomTest : testing::Test, Driver {
    /// Leaves the current room for `room` and runs up to the last frame of the load room.
    void leave_for(RoomId room) {
        context().leave_for(room);
        frames();
        // The parameter `room` hides the member template of that name, hence `this->`. A failed
        // ASSERT returns from this helper only, and the test goes on.
        ASSERT_NE(this->room<LoadRoom>(), nullptr);
        EXPECT_TRUE(audio.playing.empty());
        EXPECT_GE(canvas.flushes, 1);
        EXPECT_TRUE(look().texts.empty() && look().sprites.empty() && look().shapes.empty());
        frames();
        EXPECT_NE(this->room<LoadRoom>(), nullptr) << "two frames";
    }
};

TEST_F(LoadRoomTest, SilencesFlushesAndLoadsTheNextRoomBeforeEnteringIt) {
    start_run([](GlobalState& global) { global.progress.map = 4; });
    ASSERT_NE(room<Control>(), nullptr);
    ASSERT_TRUE(audio.is_playing(Sound::Battle));
    // Marks the old run with an angle and a frame count that a new one doesn't have: the checks
    // below want 25 and fewer than 5.
    room<Control>()->run().goddess.foot.image_angle = 0;
    room<Control>()->run().clock.frames = 500;
    leave_for(stage_room(4));  // Retry
    EXPECT_TRUE(has(canvas.prefetched, Sprite::grass));
    frames();
    ASSERT_NE(room<Control>(), nullptr);
    EXPECT_EQ(room<Control>()->run().setup.stage, StageId::Grass);
    EXPECT_EQ(room<Control>()->run().goddess.foot.image_angle, 25) << "a fresh run";
    EXPECT_LT(room<Control>()->run().clock.frames, 5);
    EXPECT_TRUE(has(canvas.prefetched, Sprite::grass)) << "the stage's pictures stay loaded";

    leave_for(RoomId::Menu);
    EXPECT_TRUE(has(canvas.prefetched, Sprite::menu_backdrop));
    EXPECT_FALSE(has(canvas.prefetched, Sprite::grass));
    frames();
    EXPECT_NE(room<Menu>(), nullptr);
}

}  // namespace
}  // namespace pockmire
