#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "pace/frame_rate.hpp"

namespace pockmire {

double peak_memory_mib() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) == 0) return 0;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024 * 1024);
}

}  // namespace pockmire
