#include "platform/sdl/host_resolver.hpp"

#include <array>

#include "platform/sdl/host_lookup.hpp"

namespace pockmire {
namespace {

/// An address written as one, and "localhost", which always means this machine; neither needs a lookup.
std::optional<std::string> literal_address(const std::string& host) {
    if (host == "localhost") return "127.0.0.1";
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &address, text.data(), text.size());
}

}  // namespace

std::string first_address(const addrinfo* found) {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (found == nullptr || getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr,
                                        0, NI_NUMERICHOST) != 0) {
        return "";
    }
    return text.data();
}

addrinfo ipv4_only() {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    return wanted;
}

HostResolver::HostResolver(Start start) : start_(std::move(start)) {}

std::string HostResolver::resolve(std::string_view host, Clock::time_point now, LookupWait wait) {
    const std::string name(host);
    if (auto address = literal_address(name)) return *address;

    const auto answer = answers_.find(name);
    const bool known = answer != answers_.end();
    if (known && now - answer->second.when < kFresh) return answer->second.address;

    auto running = running_.find(name);
    if (running == running_.end()) running = running_.emplace(name, start_(name)).first;
    // An old answer serves at once, however long the wait may be.
    const bool patient = wait == LookupWait::RoomStart && !known;
    const std::optional<std::string> found =
        running->second->wait(patient ? kLongestRoomStartWait : kLongestWait);
    // A lookup slower than the wait says nothing of the network, however long the last answer is old: that
    // answer stands until the fresh lookup ends.
    if (!found) return known ? answer->second.address : "";

    running_.erase(running);
    if (found->empty()) {
        if (answer != answers_.end()) answers_.erase(answer);
    } else {
        answers_.insert_or_assign(name, Answer{*found, now});
    }
    return *found;
}

}  // namespace pockmire
