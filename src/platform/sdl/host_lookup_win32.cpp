#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/sdl/host_lookup.hpp"
#include "platform/sdl/host_resolver.hpp"

namespace pockmire {
namespace {

/// Sockets are ready before the first lookup, or even the first address read, needs them.
const bool kSocketsReady = [] {
    WSADATA data{};
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}();

/// A lookup on a thread of its own. The thread shares the answer with the lookup, so that a lookup
/// dropped while the system still looks leaves the thread somewhere to write.
class BackgroundLookup final : public NameLookup {
public:
    explicit BackgroundLookup(const std::string& host) : answer_(std::make_shared<Answer>()) {
        try {
            std::thread([answer = answer_, host] { answer->give(look_up(host)); }).detach();
        } catch (const std::system_error&) {
            answer_->give("");
        }
    }

    std::optional<std::string> wait(std::chrono::milliseconds most) override {
        std::unique_lock lock(answer_->guard);
        answer_->given.wait_for(lock, most, [&] { return answer_->address.has_value(); });
        return answer_->address;
    }

private:
    struct Answer {
        void give(std::string found) {
            {
                const std::lock_guard lock(guard);
                address = std::move(found);
            }
            given.notify_all();
        }

        std::mutex guard;
        std::condition_variable given;
        std::optional<std::string> address;
    };

    static std::string look_up(const std::string& host) {
        if (!kSocketsReady) return "";
        const addrinfo wanted = ipv4_only();
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return "";
        std::string address = first_address(found);
        freeaddrinfo(found);
        return address;
    }

    std::shared_ptr<Answer> answer_;
};

}  // namespace

std::unique_ptr<NameLookup> start_system_lookup(const std::string& host) {
    return std::make_unique<BackgroundLookup>(host);
}

}  // namespace pockmire
