/*
 * Runs keep_trying against a clock that moves only by the waits it is asked for and by 1 ms for
 * each try, so the number of tries is exact and no real time passes. Each case says how the
 * refusal is classed and how long it lasts. The loop then compares the tries made, whether content
 * came back, and the time slept.
 */
#include "platform/patience.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pockmire {
namespace {

using namespace std::chrono_literals;

/// Time that passes only when the code under test sleeps, and a try that costs a little of it.
struct StoppedClock {
    std::chrono::steady_clock::time_point time{};
    // Counts the waits alone, while time also takes in what the tries cost.
    std::chrono::milliseconds slept{0};

    [[nodiscard]] auto now() const { return time; }
    void sleep_for(std::chrono::milliseconds span) {
        time += span;
        slept += span;
    }
};

TEST(Patience, OnlyARefusalThatMayPassIsTriedAgainAndNeverForLongerThanItsBound) {
    const struct {
        Patience patience;
        Refusal::Kind kind;
        std::chrono::milliseconds lasts;  // how long the refusal lasts; the try after that works
        int tries;
        bool read;
    } cases[] = {
        {Patience::Once, Refusal::Kind::Passing, 300ms, 1, false},
        {Patience::Once, Refusal::Kind::Passing, 0ms, 1, true},
        {Patience::AWhile, Refusal::Kind::Passing, 300ms, 7, true},
        {Patience::AWhile, Refusal::Kind::Passing, 10s, 41, false},
        {Patience::AWhile, Refusal::Kind::Lasting, 300ms, 1, false},
        {Patience::AWhile, Refusal::Kind::NotAFile, 300ms, 1, false},
        {Patience::AWhile, Refusal::Kind::TooLarge, 300ms, 1, false},
        {Patience::AWhile, Refusal::Kind::ReadOnly, 300ms, 1, false},
    };
    for (const auto& [patience, kind, lasts, tries, read] : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(patience) << " " << static_cast<int>(kind) << " " << lasts.count());
        StoppedClock clock;
        const auto start = clock.now();
        int tried = 0;
        const FileRead got = keep_trying(clock, patience, [&]() -> FileRead {
            ++tried;
            clock.time += 1ms;  // the try itself
            // With a refusal of 0 ms the first try already works, since by now the clock stands 1
            // ms past the start.
            if (clock.now() - start <= lasts) return {std::nullopt, Refusal{"save", "held", kind}};
            return {"whole", std::nullopt};
        });
        EXPECT_EQ(tried, tries);
        EXPECT_EQ(got.content.has_value(), read);
        if (patience == Patience::Once) {
            EXPECT_EQ(clock.slept, 0ms) << "a frame of play waited";
        }
        // The bound leaves room for one last wait that begins within the patience and ends past
        // it.
        EXPECT_LE(clock.slept, kPatience + kRetryEvery);
    }
}

}  // namespace
}  // namespace pockmire
