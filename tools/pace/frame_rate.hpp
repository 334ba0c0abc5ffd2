#pragma once

#include <chrono>

namespace pockmire {

/// Plays the real game, from its first screen, in the real window at the pace the game keeps for the
/// system, and prints how many frames it stepped and showed a second.
void measure_frame_rate(std::chrono::seconds length);

/// The most memory the process has held, in MiB.
double peak_memory_mib();

}  // namespace pockmire
