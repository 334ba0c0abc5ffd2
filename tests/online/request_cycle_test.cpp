/*
 * Steps one request cycle frame by frame against a fake network and pins its timing: when it
 * probes, when it sends and when it gives up. The helper after expects Running for the frames
 * before the last, so a number of frames is exact and not an upper bound.
 */
#include "online/request_cycle.hpp"

#include "platform/fake/fake_platform.hpp"

namespace pockmire {
namespace {

using Outcome = OnlineRequestCycle::Outcome;

struct RequestCycle : testing::Test {
    FakePlatform machine;
    FakeWeb& web = machine.web;
    Context context{machine.platform()};
    PressReleaseInput buttons;
    OnlineRequestCycle cycle;

    /// The outcome of the last of so many frames; none before it may end the cycle.
    Outcome after(int frames) {
        const auto step = [&] { return cycle.step(context, buttons, [&] { return web.get("url"); }); };
        while (--frames > 0) EXPECT_EQ(step(), Outcome::Running) << frames << " frames early";
        return step();
    }
};

// Probes come every 60 frames, so the third is at 3 * 60 = 180.
TEST_F(RequestCycle, FailsAtTheThirdProbeWithoutSending) {
    EXPECT_EQ(after(180), Outcome::Failed);
    EXPECT_TRUE(web.requests.empty());
}

TEST_F(RequestCycle, SendsAtTheFirstGoodProbeAndSettlesOnItsOwnReplyOnly) {
    after(60);
    web.connected = true;
    // The network is back, but the next probe is at frame 120, so 119 frames pass without a
    // request.
    after(59);
    EXPECT_TRUE(web.requests.empty());
    after(1);
    EXPECT_FALSE(cycle.take({2, true, ""}));
    EXPECT_FALSE(cycle.take({1, false, ""}));
    EXPECT_TRUE(cycle.take({1, true, ""}));
    EXPECT_FALSE(cycle.take({1, true, ""}));
    EXPECT_EQ(after(14), Outcome::Settled);
    EXPECT_EQ(web.requests.size(), 1);
}

TEST_F(RequestCycle, GivesUpOnASilentServerSoonerWithoutANetwork) {
    for (const auto& [stays_connected, patience] : {std::pair{true, 500}, {false, 350}}) {
        cycle = {};
        web.connected = true;
        after(60);
        web.connected = stays_connected;
        EXPECT_EQ(after(patience), Outcome::Failed);
        // Ids count from 1, so the number of requests is the id of the latest.
        EXPECT_FALSE(cycle.take({static_cast<RequestId>(web.requests.size()), true, "late"}));
    }
}

}  // namespace
}  // namespace pockmire
