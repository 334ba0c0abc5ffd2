/*
 * Asks Windows for its table of adapters and looks for one that is up, isn't the loopback and has
 * an address.
 */
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <iphlpapi.h>

#include <vector>

#include "platform/sdl/host_lookup.hpp"

namespace pockmire {

bool has_outside_interface() {
    constexpr ULONG kOnlyTheState =
        GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> table;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // A table too small makes the call write the needed size into `size`, and the next try grows
    // to it. Adapters can appear in between, hence several tries; any other error counts as no
    // network.
    for (int tries = 0; result == ERROR_BUFFER_OVERFLOW && tries < 3; ++tries) {
        table.resize(size);
        result = GetAdaptersAddresses(AF_UNSPEC, kOnlyTheState, nullptr,
                                      reinterpret_cast<IP_ADAPTER_ADDRESSES*>(table.data()), &size);
    }
    if (result != NO_ERROR) return false;
    for (auto* entry = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(table.data()); entry != nullptr;
         entry = entry->Next) {
        if (entry->OperStatus == IfOperStatusUp && entry->IfType != IF_TYPE_SOFTWARE_LOOPBACK &&
            entry->FirstUnicastAddress != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace pockmire
