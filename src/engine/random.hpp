#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace pockmire {

/// SplitMix64. Unlike the standard distributions it draws the same numbers with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 to count - 1.
    int below(int count) {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return static_cast<int>((z ^ (z >> 31U)) % static_cast<std::uint64_t>(count));
    }

    /// True in `wins` of `cases` cases.
    bool chance(int wins, int cases) { return below(cases) < wins; }

    /// Every entry is equally likely; one listed twice counts twice.
    template <typename Values>
    auto choose(const Values& values) {
        return *std::next(std::begin(values), below(static_cast<int>(std::size(values))));
    }
    template <typename Value>
    Value choose(std::initializer_list<Value> values) {
        return choose<std::initializer_list<Value>>(values);
    }

private:
    std::uint64_t state_;
};

}  // namespace pockmire
