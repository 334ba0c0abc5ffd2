#include "platform/sdl/host_resolver.hpp"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "online/configuration.hpp"
#include "online/request_cycle.hpp"
#include "platform/fake/fake_platform.hpp"
#include "platform/sdl/curl_web.hpp"

namespace pockmire {
namespace {

using namespace std::chrono_literals;
using Clock = HostResolver::Clock;
using Answer = std::shared_ptr<std::optional<std::string>>;

/// Lookups that end only when the test answers them.
struct Lookups {
    struct Pending final : NameLookup {
        explicit Pending(Answer given) : answer(std::move(given)) {}
        std::optional<std::string> wait(std::chrono::milliseconds /*most*/) override { return *answer; }
        Answer answer;
    };

    std::vector<std::string> started;
    std::vector<Answer> answers;

    HostResolver::Start start() {
        return [this](const std::string& host) {
            started.push_back(host);
            return std::make_unique<Pending>(
                answers.emplace_back(std::make_shared<std::optional<std::string>>()));
        };
    }
    void answer_last(std::string address) const { *answers.back() = std::move(address); }
};

struct Resolver : testing::Test {
    Lookups lookups;
    HostResolver resolver{lookups.start()};
    Clock::time_point start = Clock::now();

    std::string at(Clock::duration after) { return resolver.resolve("probe.test", start + after); }
};

TEST_F(Resolver, ALookupThatNeverEndsAnswersNothingAndRunsOnlyOnce) {
    for (int call = 0; call < 3; ++call) EXPECT_EQ(at(call * 3s), "");
    EXPECT_EQ(lookups.started, std::vector<std::string>{"probe.test"});
}

TEST_F(Resolver, ALaterCallTakesTheAnswerAndUsesItForAWhile) {
    EXPECT_EQ(at(0s), "");
    lookups.answer_last("93.184.215.14");
    EXPECT_EQ(at(2s), "93.184.215.14");
    EXPECT_EQ(at(2s + HostResolver::kFresh - 1s), "93.184.215.14");
    EXPECT_EQ(lookups.started.size(), 1);

    // Once it is old, a fresh lookup starts, and the old answer stands for as long as that runs.
    EXPECT_EQ(at(2s + HostResolver::kFresh), "93.184.215.14");
    EXPECT_EQ(lookups.started.size(), 2);
    EXPECT_EQ(at(2h), "93.184.215.14");
    EXPECT_EQ(lookups.started.size(), 2);
    lookups.answer_last("93.184.215.15");
    EXPECT_EQ(at(2h), "93.184.215.15");
}

TEST_F(Resolver, AFailedLookupDropsTheOldAnswerAndTheNextCallTriesAgain) {
    at(0s);
    lookups.answer_last("93.184.215.14");
    at(0s);
    at(HostResolver::kFresh);
    lookups.answer_last("");
    EXPECT_EQ(at(HostResolver::kFresh), "");
    EXPECT_EQ(at(HostResolver::kFresh), "");
    EXPECT_EQ(lookups.started.size(), 3);
}

TEST_F(Resolver, AnAddressAndLocalhostNeedNoLookup) {
    for (const auto& [host, address] : {std::pair{"localhost", "127.0.0.1"}, {"10.1.2.3", "10.1.2.3"}}) {
        EXPECT_EQ(resolver.resolve(host, start), address);
    }
    EXPECT_EQ(resolver.resolve("10.1.2", start), "");
    EXPECT_EQ(lookups.started, std::vector<std::string>{"10.1.2"});
}

/// Always on a network, with the probe's name looked up through the resolver under test.
class ResolvingWeb final : public Web {
public:
    explicit ResolvingWeb(HostResolver::Start start) : resolver_(std::move(start)) {}

    int sent = 0;
    Clock::time_point now = Clock::now();

    RequestId get(const std::string& /*url*/) override { return ++sent; }
    RequestId download(const std::string& /*url*/, std::string_view /*file*/) override { return ++sent; }
    std::vector<WebReply> poll() override { return {}; }
    [[nodiscard]] bool network_connected() const override { return true; }
    std::string resolve(std::string_view /*host*/) override { return resolver_.resolve("probe.test", now); }

private:
    HostResolver resolver_;
};

TEST(ProbeThroughTheResolver, AResolverThatNeverAnswersLeavesTheFramesRunning) {
    Lookups lookups;
    ResolvingWeb web(lookups.start());
    const auto frames_to_end = [&] {
        OnlineRequestCycle cycle;
        int frames = 1;
        while (cycle.step(web, [&] { return web.get("url"); }) == OnlineRequestCycle::Outcome::Running &&
               web.sent == 0) {
            ++frames;
        }
        return frames;
    };

    EXPECT_EQ(frames_to_end(), 180);
    EXPECT_EQ(web.sent, 0);
    EXPECT_EQ(lookups.started.size(), 1);

    // The same lookup answers at last, and the next cycle's first probe takes it.
    lookups.answer_last("93.184.215.14");
    EXPECT_EQ(frames_to_end(), 60);
    EXPECT_EQ(web.sent, 1);
    EXPECT_EQ(lookups.started.size(), 1);
}

TEST(ProbeThroughTheResolver, AfterALongRunTheConfigurationRequestGoesOutWhileTheNameIsLookedUpAgain) {
    Lookups lookups;
    ResolvingWeb web(lookups.start());
    static_cast<void>(request_configuration(web));
    lookups.answer_last("93.184.215.14");
    ASSERT_TRUE(request_configuration(web));

    web.now += 5min;
    web.sent = 0;
    EXPECT_TRUE(request_configuration(web));
    EXPECT_EQ(web.sent, 1);
    EXPECT_EQ(lookups.started.size(), 2);

    // Once the name no longer resolves, the probe fails.
    lookups.answer_last("");
    EXPECT_FALSE(request_configuration(web));
}

TEST(SystemLookup, EndsWithTheAddressOfANameTheMachineKnows) {
    for (const auto& [host, address] : {std::pair{"localhost", "127.0.0.1"}, {"127.0.0.2", "127.0.0.2"}}) {
        const auto lookup = start_system_lookup(host);
        std::optional<std::string> found;
        for (int tries = 0; !found && tries < 1000; ++tries) found = lookup->wait(10ms);
        EXPECT_EQ(found, address) << host;
    }
}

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
        EXPECT_EQ(left.resolve("pockmire-left.test"), "");
    }
    CurlWeb web(files);
    for (int probe = 0; probe < 3; ++probe) EXPECT_EQ(web.resolve(kName), "") << probe;
    EXPECT_EQ(queries_seen(port, 2), 2);

    tell_name_server(port, "answer");
    std::string found;
    for (int frame = 0; found.empty() && frame < 1000; ++frame) found = web.resolve(kName);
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
