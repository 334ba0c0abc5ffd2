// The system's own lookup against a name server that answers only when told.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "platform/fake/fake_platform.hpp"
#include "platform/sdl/curl_web.hpp"
#include "platform/sdl/host_resolver.hpp"

namespace pockmire {
namespace {

using namespace std::chrono_literals;
using Clock = HostResolver::Clock;

/// Gives an order to the name server of silent_name_server_test.py and returns the number of queries
/// it has seen.
int tell_name_server(int port, std::string_view order) {
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::array<char, 16> reply{};
    sendto(sock, order.data(), order.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    const auto size = recv(sock, reply.data(), reply.size() - 1, 0);
    close(sock);
    return size > 0 ? std::stoi(reply.data()) : -1;
}

/// The number of queries the name server has seen, once it has seen at least so many.
int queries_seen(int port, int at_least) {
    int seen = 0;
    for (int tries = 0; tries < 1000; ++tries) {
        seen = tell_name_server(port, "count");
        if (seen >= at_least) break;
        std::this_thread::sleep_for(5ms);
    }
    return seen;
}

TEST(SilentNameServer, TheFramesGoOnAndALaterProbeTakesTheLateAnswer) {
    const char* control = std::getenv("POCKMIRE_NAME_SERVER_CONTROL");
    if (control == nullptr) GTEST_SKIP() << "needs the name server of silent_name_server_test.py";
    const int port = std::stoi(control);
    FakeFiles files;
    constexpr std::string_view kName = "pockmire-probe.test";

    // A client that ends while its lookup still runs neither waits for it nor leaves it nowhere to write.
    {
        CurlWeb left(files);
        EXPECT_EQ(left.resolve("pockmire-left.test", LookupWait::Frame), "");
    }
    CurlWeb web(files);
    for (int probe = 0; probe < 3; ++probe) EXPECT_EQ(web.resolve(kName, LookupWait::Frame), "") << probe;
    EXPECT_EQ(queries_seen(port, 2), 2);

    tell_name_server(port, "answer");
    std::string found;
    for (int frame = 0; found.empty() && frame < 1000; ++frame) found = web.resolve(kName, LookupWait::Frame);
    EXPECT_EQ(found, "192.0.2.7");
    EXPECT_EQ(tell_name_server(port, "count"), 2);
}

TEST(SilentNameServer, AnAnswerThatTakes50MillisecondsLeavesTheLastOneStandingMeanwhile) {
    const char* control = std::getenv("POCKMIRE_NAME_SERVER_CONTROL");
    if (control == nullptr) GTEST_SKIP() << "needs the name server of silent_name_server_test.py";
    const int port = std::stoi(control);
    constexpr std::string_view kName = "pockmire-late.test";
    HostResolver resolver;
    const auto start = Clock::now();
    const auto until_found = [&](Clock::time_point now, std::string_view address) {
        std::string found;
        for (int frame = 0; found != address && frame < 1000; ++frame) found = resolver.resolve(kName, now);
        return found;
    };

    tell_name_server(port, "answer");
    ASSERT_EQ(until_found(start, "192.0.2.7"), "192.0.2.7");
    const int seen = tell_name_server(port, "count");

    // Minutes later the answer is old, and the server now answers after 50 ms with another address.
    tell_name_server(port, "late");
    const auto later = start + 3min;
    EXPECT_EQ(resolver.resolve(kName, later), "192.0.2.7");
    EXPECT_EQ(queries_seen(port, seen + 1), seen + 1);
    EXPECT_EQ(until_found(later, "192.0.2.8"), "192.0.2.8");
    EXPECT_EQ(tell_name_server(port, "count"), seen + 1);
}

}  // namespace
}  // namespace pockmire
