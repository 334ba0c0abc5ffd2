/*
 * Tests HostResolver with lookups that the test answers by hand and with times that it passes in,
 * so hours go by without waiting. The resolver calls the function from Lookups::start for each new
 * lookup and owns the Pending it gets; the test keeps a share of the answer, fills it with
 * answer_last, and a later resolve picks it up. ResolvingWeb then puts the same resolver beneath
 * the request cycle and the configuration request. The last test uses the system's own lookup.
 */
#include "platform/sdl/host_resolver.hpp"

#include "online/configuration.hpp"
#include "online/request_cycle.hpp"
#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

using namespace std::chrono_literals;
using Clock = HostResolver::Clock;
using Answer = std::shared_ptr<std::optional<std::string>>;

/// Lookups that end only when the test answers them.
struct Lookups {
    // Never blocks: it notes how long the resolver was ready to wait and returns what the test has
    // filled in so far, with nullopt for a lookup that still runs.
    struct Pending final : NameLookup {
        Pending(Answer given, std::vector<std::chrono::milliseconds>& waits)
            : answer(std::move(given)), waited(waits) {}
        std::optional<std::string> wait(std::chrono::milliseconds most) override {
            waited.push_back(most);
            return *answer;
        }
        // Shared with Lookups::answers, so that the test can fill it in although the resolver owns
        // this object.
        Answer answer;
        std::vector<std::chrono::milliseconds>& waited;
    };

    std::vector<std::string> started;
    std::vector<Answer> answers;
    std::vector<std::chrono::milliseconds> waits;

    // The function keeps a pointer to this object, and each Pending a reference to waits, so
    // Lookups must stay in place and outlive the resolver. The fixture declares lookups first for
    // that reason.
    HostResolver::Start start() {
        return [this](const std::string& host) {
            started.push_back(host);
            return std::make_unique<Pending>(
                answers.emplace_back(std::make_shared<std::optional<std::string>>()), waits);
        };
    }
    // Needs a lookup to have been started, since back() on an empty vector is undefined.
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
    // Age counts from the call that took the answer, at 2 s, not from the start of the lookup at 0
    // s: this call is already kFresh + 1 s after that start.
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
    // At exactly kFresh the answer is old, so this call starts the second lookup.
    at(HostResolver::kFresh);
    lookups.answer_last("");
    EXPECT_EQ(at(HostResolver::kFresh), "");
    // A failure is not kept as an answer would be: this call, at the same time as the one before,
    // starts the third lookup.
    EXPECT_EQ(at(HostResolver::kFresh), "");
    EXPECT_EQ(lookups.started.size(), 3);
}

TEST_F(Resolver, EnteringTheMenuWaitsLongerOnlyForANameWithoutAnAnswer) {
    const auto on_entry = [&](Clock::duration after) {
        return resolver.resolve("probe.test", start + after, LookupWait::RoomStart);
    };
    EXPECT_EQ(on_entry(0s), "");
    EXPECT_EQ(at(1s), "");
    lookups.answer_last("93.184.215.14");
    EXPECT_EQ(on_entry(2s), "93.184.215.14");
    // An old answer serves at once while the fresh lookup runs.
    EXPECT_EQ(on_entry(2s + HostResolver::kFresh), "93.184.215.14");
    using std::chrono::milliseconds;
    // The first and third calls enter without an answer and wait long. The second is an ordinary
    // call, and the fourth enters with an old answer at hand, so both get the short wait.
    EXPECT_EQ(lookups.waits,
              (std::vector<milliseconds>{HostResolver::kLongestRoomStartWait, HostResolver::kLongestWait,
                                         HostResolver::kLongestRoomStartWait, HostResolver::kLongestWait}));
}

TEST_F(Resolver, AnAddressAndLocalhostNeedNoLookup) {
    for (const auto& [host, address] : {std::pair{"localhost", "127.0.0.1"}, {"10.1.2.3", "10.1.2.3"}}) {
        EXPECT_EQ(resolver.resolve(host, start), address);
    }
    // Three parts make no full address, so this goes to a lookup like any name, and that has not
    // ended yet.
    EXPECT_EQ(resolver.resolve("10.1.2", start), "");
    EXPECT_EQ(lookups.started, std::vector<std::string>{"10.1.2"});
}

/// Always on a network, with the probe's name looked up through the resolver under test.
class ResolvingWeb final : public Web {
public:
    explicit ResolvingWeb(HostResolver::Start start) : resolver_(std::move(start)) {}

    int sent = 0;
    // Moves only when a test changes it, so an answer doesn't age while frames run.
    Clock::time_point now = Clock::now();

    RequestId get(const std::string& /*url*/) override { return ++sent; }
    RequestId download(const std::string& /*url*/, std::string_view /*file*/) override { return ++sent; }
    std::vector<WebReply> poll() override { return {}; }
    [[nodiscard]] bool network_connected() const override { return true; }
    // Looks up the same name whatever host is asked for, so the tests don't depend on the probe's
    // real host.
    std::string resolve(std::string_view /*host*/, LookupWait wait) override {
        return resolver_.resolve("probe.test", now, wait);
    }

private:
    HostResolver resolver_;
};

TEST(ProbeThroughTheResolver, AResolverThatNeverAnswersLeavesTheFramesRunning) {
    Lookups lookups;
    ResolvingWeb web(lookups.start());
    FakePlatform machine;
    const Context context{
        {machine.canvas, machine.audio, machine.input, machine.files, web, machine.window, machine.system}};
    // Counts the steps of a new cycle, the last one included, until the cycle ends or its first
    // request goes out. As web.sent is part of the condition, it must be 0 beforehand.
    const auto frames_to_end = [&] {
        OnlineRequestCycle cycle;
        PressReleaseInput buttons;
        int frames = 1;
        while (cycle.step(context, buttons, [&] { return web.get("url"); }) ==
                   OnlineRequestCycle::Outcome::Running &&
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
    // Only starts the lookup, which has no answer yet; the second request takes it.
    static_cast<void>(request_configuration(web));
    lookups.answer_last("93.184.215.14");
    ASSERT_TRUE(request_configuration(web));

    // By now the answer is old, as the second lookup below shows, yet it still lets the request
    // out.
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
        // Gives up after 1000 waits of at most 10 ms, about ten seconds; found is then still empty
        // and the comparison fails.
        for (int tries = 0; !found && tries < 1000; ++tries) found = lookup->wait(10ms);
        EXPECT_EQ(found, address) << host;
    }
}

}  // namespace
}  // namespace pockmire
