#include "monkey/monkey.hpp"

#include <gtest/gtest.h>

namespace pockmire {
namespace {

TEST(RandomPlayer, BreaksNothingWherever) {
    std::set<std::string> seen;
    for (const int seed : {1, 2, 3, 4}) {
        Monkey monkey(seed);
        EXPECT_NO_THROW(monkey.play(120'000)) << "seed " << seed;
        EXPECT_GT(monkey.seen.size(), 100U) << "seed " << seed << " hardly got anywhere";
        seen.merge(monkey.seen);
    }
    // Between them they have ended runs and been to the store, in every language.
    for (const char* text : {"GAME OVER", "FIN DEL JUEGO", "Store", "Tienda", "ストア", "Redeem Code"})
        EXPECT_TRUE(seen.contains(text)) << text;
}

}  // namespace
}  // namespace pockmire
