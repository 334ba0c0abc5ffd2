#pragma once

#include "harness/driver.hpp"

namespace pockmire {

// Each trial plays whole games from a fresh launch; the same seed gives the same result.

/// Every upgrade at its top level.
void upgrade_fully(Progress& progress);

/// Whether a pupil who follows the arrows gets through the last lesson.
bool finishes_tutorial(int seed);

struct Survival {
    int stomps = 0;
    int crushes = 0;

    [[nodiscard]] double percent() const { return 100.0 * (stomps - crushes) / stomps; }
};

/// The fully upgraded pilot, fetching loot but using no decoy or totem, against so many stomps at one
/// tier. A stomp includes its slide; one met with a shield doesn't count.
Survival survival(int goddess, int tier, int stomps, int seed);

/// Which stomp crushes a runner who never moves; nothing when he outlasts `limit` of them.
std::optional<int> stomps_to_crush_idler(int goddess, int tier, int limit, int seed);

struct Climb {
    bool reached_top = false;  // the top tier, with the chests that pay for it
    int minutes = 0;
    int used_decoys = 0;
    int used_totems = 0;
};

/// One run of the fully upgraded pilot from tier 0, with `stock` decoys and as many totems.
Climb climb(int goddess, int stock, int seed);

}  // namespace pockmire
