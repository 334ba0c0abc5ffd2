/*
 * Walks the system's list of interfaces until one serves as a way out.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

#include "platform/sdl/host_lookup.hpp"

namespace pockmire {

bool has_outside_interface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one demands running and rules out loopback in a
        // single test. An entry may have no address at all.
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (running && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace pockmire
