/*
 * Checks hits on a foot with an outline, hits on the plain box that counts without one, and the
 * helpers for the nearest instance and for gaps.
 */
#include "engine/collision.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pockmire {
namespace {

// The two sizes are half extents: the box spans x - 10 to x + 10 and -40 to 0, so it stands on y =
// 0.
Box runner_at(double x) {
    return Box::around({x, -20}, 10, 20);
}

TEST(Collision, TheRunnerFitsUnderTheArchFromTwiceItsSize) {
    Instance foot{.sprite = Sprite::boot};
    EXPECT_TRUE(overlaps(foot, runner_at(-40)));
    foot.scale = 2;
    // At twice the size, -80 is the same spot of the foot as -40 before, but the runner is half as
    // large beside it.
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

TEST(Collision, AMirroredFootKeepsItsArchUnderItself) {
    // A negative x scale turns the spots of the double-sized foot around: -80 and -340 become 80
    // and 340.
    const Instance foot{.sprite = Sprite::boot, .scale = {-2, 2}};
    EXPECT_FALSE(overlaps(foot, runner_at(80)));
    EXPECT_TRUE(overlaps(foot, runner_at(340))) << "under the heel, now on the right";
}

TEST(Collision, WithoutAnOutlineTheScaledBoxCounts) {
    const Instance atom{.sprite = Sprite::atomic, .at = {1000, 500}, .scale = 0.5};  // a box of 100 x 100
    EXPECT_TRUE(overlaps(atom, Box::around({1049, 500}, 0, 0)));
    EXPECT_FALSE(overlaps(atom, Box::around({1051, 500}, 0, 0)));
    EXPECT_DOUBLE_EQ(gap(atom.box(), Vec2{1000, 560}), 10);
}

TEST(Collision, NearestIsTheFirstOfTheClosest) {
    std::vector<Instance> instances;
    for (const double x : {100, -30, 50, 30}) instances.push_back({.at = {x, 0}});
    // -30 and 30 are equally far, and -30 comes first in the list.
    EXPECT_EQ(nearest(instances, {0, 0})->at.x, -30);
    EXPECT_EQ(nearest(instances, {60, 40})->at.x, 50);
    instances.clear();
    EXPECT_EQ(nearest(instances, {0, 0}), nullptr);
}

TEST(Collision, GapIsTheDistanceBetweenEdges) {
    // 3 across and 4 down make 5 on the diagonal.
    EXPECT_DOUBLE_EQ(gap(Box{0, 0, 10, 10}, Box{13, 14, 20, 20}), 5);
    EXPECT_DOUBLE_EQ(gap(Box{0, 0, 10, 10}, Box{5, 5, 20, 20}), 0);
}

}  // namespace
}  // namespace pockmire
