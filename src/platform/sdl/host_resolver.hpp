#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web.hpp"

namespace pockmire {

/// One name lookup that goes on by itself while the frames run.
class NameLookup {
public:
    virtual ~NameLookup() = default;

    /// Once the lookup has ended, the IPv4 address as text, or "" when the name did not resolve.
    /// Nothing while it still runs after waiting `most` for it.
    virtual std::optional<std::string> wait(std::chrono::milliseconds most) = 0;
};

/// A lookup by the system's resolver, in the background where the system can do that.
std::unique_ptr<NameLookup> start_system_lookup(const std::string& host);

/// Resolves host names without holding up the frame. A lookup that needs more than a short wait answers
/// "" and goes on; a later call for the same name takes its answer. An answer is used again for a while;
/// after that a fresh lookup of the name starts, and the last answer stands until it ends. Only a lookup
/// that fails drops it.
///
/// Entering the menu, before its first frame, may wait longer for a name that has no answer yet: the
/// lookup that starts with the game is seldom done by then, and the menu asks for its configuration only
/// once a visit.
class HostResolver {
public:
    using Clock = std::chrono::steady_clock;
    using Start = std::function<std::unique_ptr<NameLookup>(const std::string& host)>;

    static constexpr std::chrono::milliseconds kLongestWait{5};
    /// Longer than any name server that answers at all is likely to take, and short enough that one
    /// that never answers doesn't make the game look hung.
    static constexpr std::chrono::milliseconds kLongestRoomStartWait{3000};
    static constexpr std::chrono::seconds kFresh{60};

    explicit HostResolver(Start start = start_system_lookup);

    std::string resolve(std::string_view host, Clock::time_point now, LookupWait wait = LookupWait::Frame);

private:
    struct Answer {
        std::string address;
        Clock::time_point when;
    };

    Start start_;
    std::map<std::string, std::unique_ptr<NameLookup>, std::less<>> running_;
    std::map<std::string, Answer, std::less<>> answers_;
};

}  // namespace pockmire
