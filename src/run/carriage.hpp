#pragma once

#include "engine/instance.hpp"
#include "ui/context.hpp"

namespace pockmire {

struct Run;

/// Crosses the stage the way it faces and throws chests onto the floor.
struct Carriage : Instance {
    int chestdrop;  // countdown to the next chest, in tenths
};

/// Sends one carriage after another.
struct Supplier {
    int drop = 100;  // countdown to the next carriage, in tenths
    std::optional<Carriage> carriage;
};

void step_supplier(Run& run, Context& context);

}  // namespace pockmire
