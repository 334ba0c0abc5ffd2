#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pockmire {

/// Pairs a web request or a text dialog with its reply.
using RequestId = int;

struct WebReply {
    RequestId id = 0;
    bool ok = false;
    std::string body;  // empty for a download
};

/// How long a name lookup that is still running may hold up the game.
enum class LookupWait {
    Frame,      // hardly at all: a frame must not wait for the network
    RoomStart,  // before the menu's first frame, as long as a lookup by itself takes, within a bound
};

/// Every request ends in exactly one reply.
class Web {
public:
    virtual ~Web() = default;

    virtual RequestId get(const std::string& url) = 0;
    virtual RequestId download(const std::string& url, std::string_view file) = 0;
    /// The replies that arrived since the last call. Never waits.
    virtual std::vector<WebReply> poll() = 0;

    [[nodiscard]] virtual bool network_connected() const = 0;
    /// The host's IPv4 address as text, or "".
    virtual std::string resolve(std::string_view host, LookupWait wait) = 0;
};

}  // namespace pockmire
