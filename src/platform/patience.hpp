#pragma once

#include <chrono>

#include "platform/files.hpp"

namespace pockmire {

/// How long a refusal that may pass is tried again with Patience::AWhile, and how often.
inline constexpr std::chrono::milliseconds kPatience{2000};
inline constexpr std::chrono::milliseconds kRetryEvery{50};

inline bool may_pass(const FileRead& read) {
    return read.refusal && read.refusal->may_pass();
}
inline bool may_pass(const std::optional<Refusal>& refusal) {
    return refusal && refusal->may_pass();
}

/// Tries once; with Patience::AWhile, tries again every kRetryEvery while the refusal may pass, until
/// kPatience has gone by. `clock` has now() and sleep_for(), so that a test can tell the time.
template <typename Clock, typename Try>
auto keep_trying(Clock& clock, Patience patience, Try attempt) {
    auto outcome = attempt();
    if (patience == Patience::Once) return outcome;
    const auto give_up = clock.now() + kPatience;
    while (may_pass(outcome) && clock.now() < give_up) {
        clock.sleep_for(kRetryEvery);
        outcome = attempt();
    }
    return outcome;
}

}  // namespace pockmire
