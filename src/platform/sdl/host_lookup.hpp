#pragma once

// The network as each system tells of it, and what the name lookups of every system share.

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#endif

#include <string>

namespace pockmire {

/// The first address found, as text; "" when there is none.
std::string first_address(const addrinfo* found);

/// What a lookup asks the system for: IPv4 addresses.
addrinfo ipv4_only();

/// Whether a network interface other than the loopback is up.
bool has_outside_interface();

}  // namespace pockmire
