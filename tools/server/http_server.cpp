#include "server/http_server.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include "online/services.hpp"
#include "server/stand_in.hpp"

namespace pockmire {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kWorkers = 4;

struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view text;
};

constexpr Page kPages[] = {
    {"/", "Pockmire", "Run, dash and gather chests under the feet of a giant goddess."},
    {kGamePage, "Download Pockmire", "Fetch the newest sources and start them with ./play."},
    {"/games/pockmire/releases", "Release notes", "Version 0.10 is the current release."},
    {"/games/pockmire/event", "Events",
     "Share your best run to enter the leaderboard, and vote for the next goddess."},
};

// Pairs a report's request path with the file it is appended to, so a request can pick a log but
// not name a file.
constexpr std::pair<std::string_view, std::string_view> kLogs[] = {{kOpenLog, "open.log"},
                                                                   {kUpdateLog, "update.log"},
                                                                   {kRedeemLog, "redeem.log"},
                                                                   {kLeaderboardLog, "leaderboard.log"}};

std::string html(const Page& page) {
    // The texts go in unescaped, so an entry of kPages must already be valid HTML.
    return fmt::format(
        "<!doctype html>\n<html lang=\"en\"><meta charset=\"utf-8\"><title>{0}</title>\n"
        "<body style=\"font-family: sans-serif; max-width: 36em; margin: 4em auto\">\n"
        "<h1>{0}</h1>\n<p>{1}</p>\n<p><small>This page comes from the game's local server.</small></p>\n",
        page.title, page.text);
}

/// The library's default would let a second server share the port unnoticed.
void reuse_address_only(socket_t socket) {
    const int yes = 1;
#ifdef _WIN32
    // There the reuse of an address would let a second server take the port over; this forbids both.
    setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
#else
    // Lets a restarted server bind at once while connections of the previous one linger in
    // TIME_WAIT; a second listener on the port is still refused.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
#endif
}

}  // namespace

struct HttpServer::Parts {
    explicit Parts(const std::filesystem::path& folder) : stand_in(folder) {}

    std::optional<std::string> service(std::string_view path, const StandIn::Query& query) {
        const std::lock_guard one_at_a_time(mutex);
        if (path == kVersionService) return stand_in.version_file(query, address);
        if (path == kLeaderboardService) return stand_in.leaderboard();
        if (path == kUploadService) return stand_in.upload(query);
        if (path == kVoteService) return stand_in.vote(query);
        if (path == kRedeemService) return stand_in.redeem(query);
        for (const auto& [log, file] : kLogs) {
            if (path == log) return stand_in.log(file, query);
        }
        return std::nullopt;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const auto* const page = std::find_if(std::begin(kPages), std::end(kPages),
                                              [&](const Page& known) { return known.path == request.path; });
        if (page != std::end(kPages)) {
            response.set_content(html(*page), "text/html; charset=utf-8");
            return;
        }
        // Services take GET only, so a POST to one gets 404, as does a path that service() doesn't
        // know.
        const auto body = request.method == "GET" ? service(request.path, request.params) : std::nullopt;
        response.status = body ? 200 : 404;
        response.set_content(body.value_or("Not found"), "text/plain; charset=utf-8");
    }

    StandIn stand_in;
    std::mutex mutex;
    std::string address;
    httplib::Server server;
    std::thread listener;
};

HttpServer::HttpServer(const std::filesystem::path& folder, int port)
    : parts_(std::make_unique<Parts>(folder)) {
    httplib::Server& server = parts_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_socket_options(reuse_address_only);
    // Stopping waits for idle connections, such as a browser's.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        parts_->answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    // bind_to_any_port gives the port it found, bind_to_port only whether it worked; both are
    // brought to one number, with -1 for failure.
    const int bound = port == 0                              ? server.bind_to_any_port(kLoopback)
                      : server.bind_to_port(kLoopback, port) ? port
                                                             : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("can't listen on port {}: is another server using it?", port));
    }
    // Uses the bound port, as the one asked for may be 0, and is set before the listener starts
    // because workers read it.
    parts_->address = fmt::format("http://{}:{}", kLoopback, bound);
    parts_->listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before this would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // The stop makes listen_after_bind return, so the join can end; destroying the thread while
    // still joinable would terminate the process.
    parts_->server.stop();
    parts_->listener.join();
}

const std::string& HttpServer::address() const {
    return parts_->address;
}

}  // namespace pockmire
