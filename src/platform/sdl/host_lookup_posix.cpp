#include <array>
#include <cerrno>
#include <vector>

#include "platform/sdl/host_lookup.hpp"
#include "platform/sdl/host_resolver.hpp"

namespace pockmire {
namespace {

#if defined(__GLIBC__)

/// A lookup on the C library's own thread.
class BackgroundLookup final : public NameLookup {
public:
    explicit BackgroundLookup(const std::string& host) : request_(std::make_unique<Request>(host)) {
        std::array<gaicb*, 1> list{&request_->block};
        started_ = getaddrinfo_a(GAI_NOWAIT, list.data(), list.size(), nullptr) == 0;
    }
    ~BackgroundLookup() override {
        sweep();
        if (started_ && gai_cancel(&request_->block) == EAI_NOTCANCELED) {
            // The lookup's thread still writes into the request, so it is kept until the lookup ends.
            abandoned().push_back(std::move(request_));
        }
    }
    BackgroundLookup(const BackgroundLookup&) = delete;
    BackgroundLookup& operator=(const BackgroundLookup&) = delete;

    std::optional<std::string> wait(std::chrono::milliseconds most) override {
        if (!started_) return "";
        const std::array<const gaicb*, 1> list{&request_->block};
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(most);
        const timespec limit{seconds.count(), std::chrono::nanoseconds(most - seconds).count()};
        if (gai_error(&request_->block) == EAI_INPROGRESS) gai_suspend(list.data(), list.size(), &limit);
        const int error = gai_error(&request_->block);
        if (error == EAI_INPROGRESS) return std::nullopt;
        return error == 0 ? first_address(request_->block.ar_result) : "";
    }

private:
    struct Request {
        explicit Request(std::string name) : host(std::move(name)) {
            block.ar_name = host.c_str();
            block.ar_request = &wanted;
        }
        ~Request() {
            if (block.ar_result != nullptr) freeaddrinfo(block.ar_result);
        }
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

        std::string host;
        addrinfo wanted = ipv4_only();
        gaicb block{};
    };

    /// Requests whose lookups were left running. Never freed as a whole, so that a lookup still running
    /// when the game ends has somewhere to write.
    static std::vector<std::unique_ptr<Request>>& abandoned() {
        static auto* requests = new std::vector<std::unique_ptr<Request>>;
        return *requests;
    }
    static void sweep() {
        std::erase_if(abandoned(),
                      [](const auto& request) { return gai_error(&request->block) != EAI_INPROGRESS; });
    }

    std::unique_ptr<Request> request_;
    bool started_ = false;
};

#else

/// Where the system has no lookup in the background, the lookup is done when it starts.
class BackgroundLookup final : public NameLookup {
public:
    explicit BackgroundLookup(const std::string& host) {
        const addrinfo wanted = ipv4_only();
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return;
        address_ = first_address(found);
        freeaddrinfo(found);
    }

    std::optional<std::string> wait(std::chrono::milliseconds /*most*/) override { return address_; }

private:
    std::string address_;
};

#endif

}  // namespace

std::unique_ptr<NameLookup> start_system_lookup(const std::string& host) {
    return std::make_unique<BackgroundLookup>(host);
}

}  // namespace pockmire
