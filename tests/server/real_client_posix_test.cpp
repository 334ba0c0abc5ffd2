// The whole game with its real web client, against the stand-in and against servers that misbehave.

#include <httplib.h>

#include "harness/online_script.hpp"
#include "online/services.hpp"
#include "platform/sdl/curl_web.hpp"
#include "platform/sdl/disk_files.hpp"
#include "server/http_server.hpp"
#include "ui/music.hpp"

namespace pockmire {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view kWelcomeCode = "WELCOMETOPOCKMIRE001";

/// The real client, led to the test's own ports, with the probe's name in place of the build's. While a
/// request is out, a frame takes its real time.
class Rerouted final : public Web {
public:
    // client_ is declared before probe_host_, so it is built first, from the still intact
    // probe_host; the move into probe_host_ comes after. Swapping the two members would hand
    // client_ an emptied name.
    Rerouted(Files& files, std::string probe_host)
        : client_(files, 3s, probe_host), probe_host_(probe_host) {}

    // Base addresses that replace kServer. They are separate so that a test can spoil one service
    // while the other still answers, and they can be changed between requests.
    std::string version_server;
    std::string other_server;
    // Counts the polls that used up their tries and still had a request out.
    int frames_waited = 0;

    RequestId get(const std::string& url) override { return download(url, ""); }
    RequestId download(const std::string& url, std::string_view file) override {
        // Cuts the prefix by length alone, so a URL must begin with kServer; one shorter than that
        // makes substr throw.
        const std::string path = url.substr(kServer.size());
        ++pending_;
        return client_.download((path.starts_with(kVersionService) ? version_server : other_server) + path,
                                file);
    }
    // Sleeps 1 ms between up to 40 tries, so a frame takes at least 40 ms while no reply comes,
    // and ends early on the first reply. With nothing pending it returns at once.
    std::vector<WebReply> poll() override {
        for (int tries = 0; pending_ > 0 && tries < 40; ++tries) {
            auto replies = client_.poll();
            // pending_ is unsigned: each counted request must come back as one reply. A reply too
            // few would slow down the later polls, and one too many would wrap the count.
            pending_ -= replies.size();
            if (!replies.empty()) return replies;
            std::this_thread::sleep_for(1ms);
        }
        if (pending_ > 0) ++frames_waited;
        return {};
    }
    [[nodiscard]] bool network_connected() const override { return true; }
    std::string resolve(std::string_view /*host*/, LookupWait wait) override {
        // Looks up the probe's own name whatever host the game asks for, so that the lookup stays
        // under the test's control.
        return client_.resolve(probe_host_, wait);
    }

private:
    CurlWeb client_;
    std::string probe_host_;
    std::size_t pending_ = 0;
};

std::filesystem::path new_folder() {
    // mkdtemp replaces the six X in place, so the name has to be a writable string, and afterwards
    // it holds the real path.
    std::string name = testing::TempDir() + "pockmire-server-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return name;
}

struct RealClient : testing::Test, Driver {
    std::filesystem::path folder = new_folder();
    HttpServer stand_in{folder, 0};
    DiskFiles server_files{folder};
    Rerouted client;

    /// As in a game for this machine's server, the probe needs no lookup by default.
    explicit RealClient(std::string probe_host = "localhost") : client(files, std::move(probe_host)) {
        client.version_server = client.other_server = stand_in.address();
        other_web = &client;
    }
    ~RealClient() override { std::filesystem::remove_all(folder); }

    /// On to the main menu, however long the configuration takes.
    void await_menu() {
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(until_seen("Check Updates"));
        frames(32);
    }
    void start(Amount money = 0) {
        open_menu([&](GlobalState& state) { state.progress.money = money; });
        await_menu();
    }
    void announce(std::string_view key, std::string_view value) {
        Ini file(server_files.read("version.ini").value());
        file.set("Version", key, std::string(value));
        server_files.write("version.ini", file.to_text());
    }
};

TEST_F(RealClient, SharesARecordAndFindsItOnTheLeaderboard) {
    set_record(*this, 4321);
    click("Share");
    ASSERT_TRUE(until_seen("been successfully shared."));

    // The second session has another user name, so the name and the record expected below have to
    // come from the server's list.
    open_menu([](GlobalState& state) { state.settings.username = "Reader"; });
    await_menu();
    open_leaderboard(*this);
    ASSERT_TRUE(until_seen("Rank"));
    EXPECT_TRUE(sees("Runner"));
    EXPECT_TRUE(sees("4321"));
    EXPECT_TRUE(until([&] { return server_files.exists("leaderboard.log"); }));
}

TEST_F(RealClient, RedeemsACodeOnce) {
    start();
    open_redeem_tab(*this);
    // Sends the same code twice. The first answer pays 100, the second is a refusal, and the save
    // must read 100 after both.
    for (const char* answer : {"redeemed successfully", "Wrong Code"}) {
        submit_code(*this, kWelcomeCode);
        ASSERT_TRUE(until_seen(answer));
        EXPECT_EQ(saved().money, 100);
        click("Accept");
    }
}

TEST_F(RealClient, CastsAVoteAndPaysOnce) {
    start(10);
    open_vote(*this);
    ASSERT_TRUE(until_seen("Downloading data..."));
    ASSERT_TRUE(until_seen("Verifying..."));
    frames(14);
    support(*this, 2);
    buy_votes(*this, 3);
    ASSERT_TRUE(until_seen("made successfully."));
    click("Accept");
    frames(600);
    EXPECT_TRUE(sees("100%"));
    // 10 less 3 votes at 1 each. It is read after 600 more frames, so a repeated charge would
    // show.
    EXPECT_EQ(saved().money, 7);
    // The line break pins the whole number: a count of 30 would not match.
    EXPECT_THAT(server_files.read("votes.ini").value(), HasSubstr("girl2=3\n"));
}

TEST_F(RealClient, FollowsAHolidaySwitchAndANewerVersion) {
    start();
    ASSERT_TRUE(audio.is_playing(menu_track(Holiday::None)));
    // Announced after the menu is up, so the new music and version must arrive through the update
    // check and not through the launch.
    announce("eholiday", "1");
    announce("ver", "0.2");
    check_updates(*this);
    ASSERT_TRUE(until_seen("New Version: 0.20"));
    EXPECT_TRUE(audio.is_playing(menu_track(Holiday::Summer)));
    click("Download");
    EXPECT_THAT(system.links, testing::ElementsAre(stand_in.address() + "/games/pockmire/"));
}

enum class Fault { Refused, Silent, Status500, CutOff, Oversized, Untrusted };

/// Answers everything with a good gift, spoilt by one fault.
class FaultyServer {
public:
    FaultyServer(Fault fault, const std::filesystem::path& folder) : server_(make(fault, folder)) {
        // The handler is set and the port bound before the thread listens, so the address is
        // complete by then. The wait for is_running matters for stop(), which has no effect on a
        // server that is not yet running; the join would then hang.
        server_->Get(".*", [this, fault](const auto&, auto& response) { answer(fault, response); });
        address = fmt::format("{}://127.0.0.1:{}", fault == Fault::Untrusted ? "https" : "http",
                              server_->bind_to_any_port("127.0.0.1"));
        listener_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
        // The port was really bound and is now closed, so a connection to it finds no listener.
        if (fault == Fault::Refused) stop();
    }
    ~FaultyServer() { stop(); }

    std::string address;

private:
    static std::unique_ptr<httplib::Server> make(Fault fault, const std::filesystem::path& folder) {
        if (fault != Fault::Untrusted) return std::make_unique<httplib::Server>();
        const std::string pem = folder / "self-signed.pem";
        // The certificate names the address it is served from, so the client can object to its
        // issuer but not to a wrong name. Key and certificate go into one file, which is why the
        // server is given the same path twice.
        const std::string command = fmt::format(
            "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null",
            pem);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
        auto server = std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str());
        // Stops here, as a server that could not start would also give a connection failure and
        // look like the fault under test.
        if (!server->is_valid()) throw std::runtime_error("the certificate can't be used");
        return server;
    }

    void answer(Fault fault, httplib::Response& response) const {
        // A valid gift of 500, so that a client that accepts a spoilt answer shows it in the
        // money.
        std::string gift = "ver=0.10&cur=500&";
        while (fault == Fault::Silent && !stopping_) std::this_thread::sleep_for(5ms);
        if (fault == Fault::Status500) response.status = 500;
        // One byte over the limit, with the valid gift still at the front.
        if (fault == Fault::Oversized) gift.resize(CurlWeb::kLargestBody + 1, ' ');
        if (fault != Fault::CutOff) return response.set_content(gift, "text/plain");
        // Promises 34 bytes, sends 17 and returns false, which drops the connection. The gift is
        // captured by copy because the provider runs after this method has returned.
        response.set_content_provider(2 * gift.size(), "text/plain", [gift](auto, auto, auto& sink) {
            sink.write(gift.data(), gift.size());
            return false;
        });
    }

    void stop() {
        // A refused server is stopped in the constructor and again in the destructor; the exchange
        // lets the second call pass, as a second join would throw. Setting the flag first also
        // frees a silent handler, which the join would otherwise wait for.
        if (stopping_.exchange(true)) return;
        server_->stop();
        listener_.join();
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
    std::atomic<bool> stopping_ = false;
};

struct BrokenServer : RealClient, testing::WithParamInterface<Fault> {};

TEST_P(BrokenServer, EndsInTheFailureWindowWithTheSaveUnchanged) {
    const FaultyServer broken(GetParam(), folder);
    // Starts with both services healthy, and copies the disk after that, so that what the launch
    // writes is not taken for a change by the failed request.
    start();
    const auto disk = files.contents;
    client.other_server = broken.address;
    client.frames_waited = 0;

    open_redeem_tab(*this);
    submit_code(*this, kWelcomeCode);
    ASSERT_TRUE(until_seen("Searching for data..."));
    ASSERT_TRUE(until_seen("Could not connect to the internet."));
    EXPECT_EQ(files.contents, disk);
    EXPECT_EQ(global().progress.money, 0);
    if (GetParam() == Fault::Silent) {
        // Shows that the silent case ended after real waiting and not through an immediate error.
        EXPECT_GT(client.frames_waited, 0);
    }

    // The code must still be unspent: the same window's Retry redeems it once the server is good.
    client.other_server = stand_in.address();
    click("Retry");
    EXPECT_TRUE(until_seen("redeemed successfully"));
}

INSTANTIATE_TEST_SUITE_P(, BrokenServer,
                         testing::Values(Fault::Refused, Fault::Silent, Fault::Status500, Fault::CutOff,
                                         Fault::Oversized, Fault::Untrusted));

TEST_F(RealClient, ReachesTheMenuPastASilentServer) {
    const FaultyServer silent(Fault::Silent, folder);
    client.version_server = silent.address;
    // The check is the ASSERT in await_menu: the menu must appear although the version request
    // gets no answer.
    start();
}

/// As in a game built for a real server, the probe's name is looked up: here by a name server of the
/// test's own (silent_name_server_test.py), which answers a name that begins with "slow-" 300 ms after it
/// is asked.
struct SilentNameServerAtLaunch : RealClient {
    SilentNameServerAtLaunch() : RealClient("slow-launch.test") {}
};

TEST_F(SilentNameServerAtLaunch, TheMenuWaitsForTheLookupThatBeganWithTheGame) {
    if (std::getenv("POCKMIRE_NAME_SERVER_CONTROL") == nullptr)
        GTEST_SKIP() << "needs the name server of silent_name_server_test.py";
    write_save();
    launch();
    await_menu();
    EXPECT_TRUE(audio.is_playing(menu_track(Holiday::None)));
    EXPECT_TRUE(until([&] { return server_files.exists("open.log"); }));

    // Later probes take the answer that the first lookup left.
    open_leaderboard(*this);
    EXPECT_TRUE(until_seen("Rank", 200));
}

TEST(WebClient, SpeaksPlainHttpOnlyToThisMachine) {
    // https may go to a foreign host, plain http to this machine.
    for (const char* url : {"https://example.com/", "http://127.0.0.1:47615/", "http://localhost/"})
        EXPECT_TRUE(may_fetch(url)) << url;
    // These include foreign hosts that merely begin with the local address or carry it as the user
    // name before the @, and other schemes, which fail even for this machine.
    for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/",
                            "http://127.0.0.1@example.com/", "file:///etc/passwd", "ftp://127.0.0.1/"})
        EXPECT_FALSE(may_fetch(url)) << url;
}

}  // namespace
}  // namespace pockmire
