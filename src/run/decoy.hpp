#pragma once

#include "engine/instance.hpp"
#include "run/lifetime.hpp"
#include "ui/context.hpp"
#include "ui/glow.hpp"

namespace pockmire {

struct Run;

/// Runs straight on and draws the goddess after it, until it leaves the room or is crushed and fades.
struct ThrownDecoy : Instance {
    DecoyKind kind;
    Lifetime life;
    std::optional<Glow> glow;
};

bool can_throw_decoy(const Run& run, const Progress& progress);
void throw_decoy(Run& run, Context& context);
void step_decoy(Run& run, Random& random);

/// The x of what the goddess is after: the decoy while one is out, else the runner.
double enemy_target(const Run& run);

}  // namespace pockmire
