#pragma once

#include "run/run.hpp"

namespace pockmire {

inline constexpr int kTopTier = 12;

/// Her size at a tier.
constexpr double scale_of_tier(int tier) {
    return 1 + 0.5 * tier;
}

/// The score that pays for a tier.
Amount chests_for_tier(int tier);

/// Grows her by a tier if the score or a time skip pays for it, or to the tier bought at the start.
void giantess_getbig(Run& run, Context& context);

/// One frame of the flash that hides her change of size.
void raise_growth_flash(Goddess& goddess);
/// True once the screen is clear again.
bool fade_growth_flash(Run& run, const Context& context);

}  // namespace pockmire
