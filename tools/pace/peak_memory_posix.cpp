/*
 * Asks the system for the process's peak resident size, which Linux gives in KiB, and turns it
 * into MiB.
 */
#include <sys/resource.h>

#include "pace/frame_rate.hpp"

namespace pockmire {

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace pockmire
