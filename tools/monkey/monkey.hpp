#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "harness/driver.hpp"

namespace pockmire {

/// A player who does anything: pointer, keys, fingers, pad, lost focus, restarts, against a server
/// that answers anything. The seed also picks the system, the language and the first save.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// Throws when a balance or a stock goes below 0, the save stops loading, or the game has no way out.
    void play(std::int64_t frames);

    /// Every text that has been on the screen: a measure of where the monkey has been.
    std::set<std::string> seen;

private:
    void begin_afresh();
    void use_pointer();
    void use_keys_and_pad();
    void disturb();
    void check();

    Random random_;
    Driver driver_;
    int checked_writes_ = 0;
    int frames_lost_ = 0;  // since the main menu was last on top, or the room changed
};

}  // namespace pockmire
