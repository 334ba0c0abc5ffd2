/*
 * Lets the automatic player play with fixed seeds and goddesses, and asks for at least 90 percent
 * survival at 6 and 50 at 12, while a runner who stands still must be crushed at every tier tried.
 */
#include "autoplay/trials.hpp"

#include <gtest/gtest.h>

namespace pockmire {
namespace {

TEST(Autoplay, FollowingTheArrowsFinishesTheTutorial) {
    for (const int seed : {0, 3, 176, 196, 339}) EXPECT_TRUE(finishes_tutorial(seed)) << seed;
}

TEST(Autoplay, EveryKindOfBootCanBeSurvivedButNotByStandingStill) {
    for (const int goddess : {0, 3, 5}) {
        SCOPED_TRACE(goddess);
        EXPECT_GE(survival(goddess, 6, 10, 1).percent(), 90);
        EXPECT_GE(survival(goddess, 12, 10, 1).percent(), 50);
        for (const int tier : {0, 6, 12}) EXPECT_TRUE(stomps_to_crush_idler(goddess, tier, 30, 1)) << tier;
    }
}

}  // namespace
}  // namespace pockmire
