#pragma once

#include "run/run.hpp"

namespace pockmire {

/// Where to be when the foot comes down.
enum class Shelter { Arch, BehindHeel, PastToe };

/// A way of getting through the next stomp. It reacts to what the foot does, but never changes its mind.
struct Plan {
    std::optional<double> errand;  // loot to fetch first
    double home = 0;               // where to wait, and so where to lure her
    Shelter shelter = Shelter::Arch;
    Gait effort = Gait::Walk;  // on the way into the shelter

    /// This frame's keys. Forgets the errand once it is done.
    RunnerInput steer(const Run& run);
};

}  // namespace pockmire
