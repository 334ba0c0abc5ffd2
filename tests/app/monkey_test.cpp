#include "monkey/monkey.hpp"

#include <gtest/gtest.h>

namespace pockmire {
namespace {

class RandomPlayer : public testing::TestWithParam<int> {};

TEST_P(RandomPlayer, BreaksNothing) {
    Monkey monkey(GetParam());
    EXPECT_NO_THROW(monkey.play(120'000));
    EXPECT_GT(monkey.seen.size(), 100U) << "the monkey hardly got anywhere";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(1, 4));

}  // namespace
}  // namespace pockmire
