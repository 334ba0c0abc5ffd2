// A local stand-in for the game's web server: see docs/online.md.

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "server/http_server.hpp"
#include "server/stop_signal.hpp"

namespace {

constexpr int kDefaultPort = 47615;

std::optional<int> parse_port(std::string_view text) {
    // Sixteen bits make from_chars refuse 65536 as out of range, and the check of stop refuses
    // "80x". 0 passes and takes any free port.
    std::uint16_t port = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc{} || stop != text.end()) return std::nullopt;
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<int> port = argc == 3 ? parse_port(argv[2]) : kDefaultPort;
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || !port) {
        fmt::print(stderr, "usage: pockmire-server DIR [PORT]\n");
        return 2;
    }

    // Comes before the server, whose threads inherit the signal mask set here on Linux.
    pockmire::StopSignal stop;

    try {
        const pockmire::HttpServer server(argv[1], *port);
        fmt::print("Serving {} at {}\n", argv[1], server.address());
        // Without the flush, a program reading this through a pipe might not see the address while
        // the server waits.
        std::fflush(stdout);
        stop.wait();
    } catch (const std::exception& error) {
        fmt::print(stderr, "pockmire-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
