#include "engine/collision.hpp"

#include <gtest/gtest.h>

namespace pockmire {
namespace {

Box runner_at(double x) {
    return Box::around({x, -20}, 10, 20);
}

TEST(Collision, TheRunnerFitsUnderTheArchFromTwiceItsSize) {
    Instance foot{.sprite = Sprite::boot};
    EXPECT_TRUE(overlaps(foot, runner_at(-40)));
    foot.scale = 2;
    EXPECT_FALSE(overlaps(foot, runner_at(-80)));
    EXPECT_TRUE(overlaps(foot, runner_at(-340))) << "under the heel";
    EXPECT_TRUE(overlaps(foot, runner_at(300))) << "wholly inside the outline";
    EXPECT_FALSE(overlaps(foot, runner_at(420)));
}

TEST(Collision, ATiltedFootLiftsItsToeAndLowersItsHeel) {
    const Instance foot{.sprite = Sprite::boot, .at = {0, -50}, .image_angle = 25};
    EXPECT_FALSE(overlaps(foot, runner_at(150)));
    EXPECT_TRUE(overlaps(foot, runner_at(-150)));
}

TEST(Collision, GapIsTheDistanceBetweenEdges) {
    EXPECT_DOUBLE_EQ(gap(Box{0, 0, 10, 10}, Box{13, 14, 20, 20}), 5);
    EXPECT_DOUBLE_EQ(gap(Box{0, 0, 10, 10}, Box{5, 5, 20, 20}), 0);
}

}  // namespace
}  // namespace pockmire
