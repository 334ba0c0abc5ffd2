/*
 * Runs web requests side by side on one libcurl multi handle. get and download put a transfer in
 * the list and start it; poll moves the transfers along, finishes those that libcurl reports done
 * and hands out each reply once. A transfer counts as running while succeeded is empty. Both start
 * and finish may fill it, so a request refused at the outset still gets its reply from poll.
 */
#include "platform/sdl/curl_web.hpp"

#include <curl/curl.h>

#include "platform/build_settings.hpp"
#include "platform/sdl/host_lookup.hpp"

namespace pockmire {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostRedirects = 5;

/// One part of an address as libcurl itself reads it, so that what is checked is what is fetched.
std::string url_part(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // An address that can't be parsed gives an empty part, which matches no scheme and no loopback
    // host, so may_fetch turns it down.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return "";
    }
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool on_loopback(const std::string& url) {
    const std::string host = url_part(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

// A body of exactly kLargestBody bytes passes; one byte more fails the transfer, so a cut body
// never becomes a reply.
std::size_t append_to_body(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > CurlWeb::kLargestBody) return 0;  // aborts the transfer
    body.append(data, size);
    return size;
}

}  // namespace

bool may_fetch(const std::string& url) {
    const std::string scheme = url_part(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && on_loopback(url));
}

class CurlWeb::Session {
public:
    Session() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}
    ~Session() {
        // The multi handle relies on libcurl's global state, so it goes first.
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[nodiscard]] CURLM* multi() const { return multi_; }

private:
    CURLM* multi_;
};

// libcurl keeps pointers to the transfer and its body, so each transfer has its own allocation and
// stays put while the list grows.
struct CurlWeb::Transfer {
    RequestId id = 0;
    std::string file;  // empty unless it is a download
    Clock::time_point deadline;
    int redirects = 0;
    std::string body;
    std::optional<bool> succeeded;  // nothing while it runs
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

CurlWeb::CurlWeb(Files& files, std::chrono::milliseconds time_limit, std::string_view probe_host)
    : files_(files), time_limit_(time_limit) {
    // By the menu's first probe, its lookup has usually ended.
    if (network_connected()) resolve(probe_host, LookupWait::Frame);
}

// Each easy handle leaves the multi handle before either is cleaned up, the order libcurl asks
// for.
CurlWeb::~CurlWeb() {
    for (const auto& transfer : transfers_) curl_multi_remove_handle(session_->multi(), transfer->easy.get());
}

RequestId CurlWeb::get(const std::string& url) {
    return download(url, "");
}

RequestId CurlWeb::download(const std::string& url, std::string_view file) {
    if (!session_) session_ = std::make_unique<Session>();
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.id = ++last_id_;
    transfer.file = file;
    transfer.deadline = Clock::now() + time_limit_;
    start(transfer, url);
    return transfer.id;
}

void CurlWeb::start(Transfer& transfer, const std::string& url) {
    CURL* const easy = transfer.easy.get();
    // The deadline covers the whole chain of redirects: with a limit of 10 s and a redirect after
    // 7 s, the next request gets 3 s. Zero must not reach libcurl, which takes a timeout of 0 as
    // none.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now());
    if (easy == nullptr || left.count() <= 0 || !may_fetch(url)) {
        transfer.succeeded = false;
        return;
    }
    transfer.body.clear();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append_to_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Pockmire");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl sends a request again when a reused connection dies, and a vote must go out only once.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // A proxy would carry plain text off the machine.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, on_loopback(url) ? "*" : nullptr);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    // A name lookup that hangs is left behind instead of holding up the frame.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    if (curl_multi_add_handle(session_->multi(), easy) != CURLM_OK) transfer.succeeded = false;
}

void CurlWeb::finish(Transfer& transfer, bool complete) {
    CURL* const easy = transfer.easy.get();
    long status = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect);
    // The address belongs to the easy handle, so it is copied before start reuses that handle.
    const std::string next = redirect != nullptr ? redirect : "";
    // start may add this same handle again, and libcurl refuses one that is still added.
    curl_multi_remove_handle(session_->multi(), easy);

    // Redirects are followed here, not by libcurl, so that each new address passes may_fetch.
    if (complete && !next.empty() && transfer.redirects++ < kMostRedirects) {
        start(transfer, next);
    } else {
        // A sixth redirect ends here and fails on its 3xx status. A complete answer isn't enough:
        // 204 succeeds, 404 doesn't.
        transfer.succeeded = complete && status / 100 == 2;
    }
}

// A download succeeds only when its file is written too, and its reply carries no body.
WebReply CurlWeb::reply_to(Transfer& transfer) {
    if (transfer.succeeded != true) return {transfer.id, false, ""};
    if (transfer.file.empty()) return {transfer.id, true, std::move(transfer.body)};
    return {transfer.id, files_.write(transfer.file, transfer.body), ""};
}

std::vector<WebReply> CurlWeb::poll() {
    if (transfers_.empty()) return {};
    int count = 0;
    curl_multi_perform(session_->multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before finish runs, since removing the handle invalidates the
        // message.
        finish(*static_cast<Transfer*>(transfer), message->data.result == CURLE_OK);
    }

    std::vector<WebReply> replies;
    // This goes through the list, not libcurl's messages, because a transfer that start refused
    // has no message.
    for (const auto& transfer : transfers_) {
        if (transfer->succeeded.has_value()) replies.push_back(reply_to(*transfer));
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->succeeded.has_value(); });
    return replies;
}

bool CurlWeb::network_connected() const {
    return on_loopback(std::string(kServer)) || has_outside_interface();
}

std::string CurlWeb::resolve(std::string_view host, LookupWait wait) {
    return resolver_.resolve(host, Clock::now(), wait);
}

}  // namespace pockmire
