#pragma once

#include <chrono>
#include <memory>

#include "platform/build_settings.hpp"
#include "platform/files.hpp"
#include "platform/sdl/host_resolver.hpp"
#include "platform/web.hpp"

namespace pockmire {

/// Whether an address may be fetched: HTTPS from anywhere, plain HTTP from this machine only.
bool may_fetch(const std::string& url);

/// Web requests through libcurl, moved along by poll(). A request fails when it takes too long, ends
/// with a status outside 2xx, brings more than kLargestBody or leads to an address that may not be fetched.
class CurlWeb final : public Web {
public:
    static constexpr std::size_t kLargestBody = std::size_t{1} << 20;
    /// Leaves the frame loop time to deliver the failure within ten seconds.
    static constexpr std::chrono::milliseconds kTimeLimit{9500};

    /// The lookup of `probe_host`, which the connection's tests need, starts at once.
    explicit CurlWeb(Files& files, std::chrono::milliseconds time_limit = kTimeLimit,
                     std::string_view probe_host = kProbeHost);
    ~CurlWeb() override;

    RequestId get(const std::string& url) override;
    RequestId download(const std::string& url, std::string_view file) override;
    std::vector<WebReply> poll() override;

    [[nodiscard]] bool network_connected() const override;
    /// A name that takes longer to look up than `wait` allows answers "" until a later call.
    std::string resolve(std::string_view host, LookupWait wait) override;

private:
    struct Transfer;
    class Session;

    void start(Transfer& transfer, const std::string& url);
    void finish(Transfer& transfer, bool complete);
    WebReply reply_to(Transfer& transfer);

    Files& files_;
    std::chrono::milliseconds time_limit_;
    RequestId last_id_ = 0;
    std::unique_ptr<Session> session_;  // made by the first request
    std::vector<std::unique_ptr<Transfer>> transfers_;
    HostResolver resolver_;
};

}  // namespace pockmire
