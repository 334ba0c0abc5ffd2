// The online windows in the whole game, against canned replies.

#include <fmt/format.h>
#include "harness/online_script.hpp"
#include "online/online_window.hpp"
#include "online/services.hpp"
#include "ui/music.hpp"

namespace pockmire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The same text covers a lost network, a silent server and a reply that makes no sense.
constexpr std::string_view kFailure = "Could not connect to the internet.";
constexpr std::string_view kCode = "ABCDEFGHIJ0123456789";

// The whole game against a server that answers a service with the text stored for it in bodies. A
// test sets a reply before the action that asks for it; announce sets the version reply.
struct Online : testing::Test, Driver {
    CannedServer server{web};

    void enter_vote(const Driver::Setup& setup) {
        // The counts have to be there first, as the screen asks for them when it opens.
        server.bodies[kVoteService] = "[Girls]\ngirl1=2\ngirl2=1\n";
        open_menu(setup);
        open_vote(*this);
        await_action(*this);
    }

    /// From the main menu through an update window that finds the game current, and back until the
    /// main menu is live again.
    void pass_an_update_check() {
        check_updates(*this);
        ASSERT_TRUE(until_seen("You have the latest update."));
        click("Accept");
        frames(60);
    }
};

TEST_F(Online, AVoteIsPaidInTheHolidaysCoinsOnlyOnceItHasCounted) {
    server.announce("0.1", Holiday::Halloween);
    enter_vote([](GlobalState& state) { state.progress.money = state.progress.evhalloweenmoney = 10; });
    // Shares are cut and not rounded: 2 of 3 votes show as 66%, not 67%.
    EXPECT_TRUE(sees("66%") && sees("33%"));
    EXPECT_THAT(server.queries(kVoteService), ElementsAre(StartsWith("wsnv=00&wsng=00&wsnq=00&name=")));

    support(*this, 6);
    buy_votes(*this, 3);
    // Neither an error code nor a stray page counts as a vote, so the old shares and all 10 coins
    // stay.
    for (const char* body : {"Error-4", "<html>Bad gateway</html>"}) {
        server.bodies[kVoteService] = body;
        await_action(*this);
        EXPECT_TRUE(sees(kFailure) && sees("66%")) << body;
        EXPECT_EQ(global().progress.evhalloweenmoney, 10);
        // Retry repeats the same purchase; supporting and choosing the number again is not needed.
        click("Retry");
    }
    // The new counts hold the votes: 3 of 6 is 50%. Only now are 10 - 3 = 7 holiday coins left,
    // and they are saved.
    server.bodies[kVoteService] = "[Girls]\ngirl1=2\ngirl2=1\ngirl6=3\n";
    await_action(*this);
    EXPECT_TRUE(sees("made successfully.") && sees("50%"));
    EXPECT_EQ(saved().evhalloweenmoney, 7);
    EXPECT_EQ(saved().money, 10);
    EXPECT_EQ(heard(Sound::menu_buy), 1);
    const auto sent = server.queries(kVoteService);
    // One query for the counts on entry, two refused votes and the accepted one.
    EXPECT_EQ(sent.size(), 4);
    EXPECT_THAT(sent.back(), AllOf(StartsWith("wsnv=1&wsng=6&wsnq=3&name="), HasSubstr("&gamepad=Off&")));
}

TEST_F(Online, SupportNeedsFundsAndARunningVote) {
    enter_vote({});
    support(*this, 1);
    EXPECT_TRUE(sees("funds to make this purchase."));
    EXPECT_EQ(heard(Sound::menu_cancel), 1);
    click("Accept");

    // The running vote ends on the server; Refresh is what lets the screen learn of it.
    server.announce("0.1", Holiday::None, false);
    click("Refresh");
    await_action(*this);
    support(*this, 1);
    EXPECT_FALSE(sees("purchase"));
    click("Accept");
    EXPECT_FALSE(sees("Wenla"));
}

TEST_F(Online, APressFromTheDownloadSupportsNobodyWhenTheCountsArrive) {
    server.bodies[kVoteService] = "[Girls]\ngirl1=2\n";
    open_menu([](GlobalState& state) { state.progress.money = 10; });
    open_vote(*this);
    ASSERT_TRUE(until_seen("Downloading data..."));
    // Holds back the replies, so the press surely begins while the download is still on.
    web.silent = true;
    press(Vec2{200, 840});  // the first Support button, under the window
    frames(3);
    web.silent = false;
    ASSERT_TRUE(until([&] { return !sees("Downloading data...") && !sees("Verifying..."); }));
    EXPECT_TRUE(sees("100%"));
    frames(2);
    audio.played.clear();
    // The counts are in and the button is uncovered, but a release counts for it only if the press
    // began there as well.
    release();
    EXPECT_FALSE(sees("Buy"));
    EXPECT_EQ(heard(Sound::menu_sel), 0);

    support(*this, 1);
    EXPECT_TRUE(sees("Buy"));
}

TEST_F(Online, ACodeSurvivesAFailureAndIsLoggedWhenRefused) {
    open_menu();
    open_redeem_tab(*this);
    submit_code(*this, kCode);
    ASSERT_TRUE(until_seen(kFailure));
    // Cancel keeps the typed code, so Submit can send it again as it stands.
    click("Cancel");

    // A format version below zero marks the reply as no gift, so its cur=500 pays nothing.
    server.bodies[kRedeemService] = "ver=-1&cur=500&";
    click("Submit");
    await_action(*this);
    EXPECT_TRUE(sees("Wrong Code"));
    EXPECT_FALSE(sees(kCode));
    EXPECT_EQ(global().progress.money, 0);
    EXPECT_EQ(server.queries(kRedeemService).back(), fmt::format("rcode=Pockmire/Redeem/{}.txt", kCode));
    EXPECT_THAT(server.queries(kRedeemLog), ElementsAre(HasSubstr("_s=False&redeem_code_c=Error")));
}

TEST_F(Online, ANewerVersionStopsTheActionAndThenEveryLaterOneAtOnce) {
    open_menu();
    // Announced after the menu has opened, so the vote screen is the first to meet the newer
    // version.
    server.announce("0.2");
    open_vote(*this);
    ASSERT_TRUE(until_seen("Unsupported game version."));
    click("Accept");
    // Once refused, the next action is stopped without asking the server again, so this list must
    // not grow.
    const auto requests = web.requests;
    click("Refresh");
    EXPECT_TRUE(sees("Unsupported game version."));
    await_action(*this);
    EXPECT_EQ(web.requests, requests);
    EXPECT_THAT(server.queries(kVoteService), ElementsAre());
    EXPECT_EQ(save_file().number("GOI", "GOU"), 1);
}

TEST_F(Online, TheLeaderboardShowsItsRowsAndLeavesNoFile) {
    server.bodies[kLeaderboardService] = "[Top1]\nname=Ann\nminutes=7\nseconds=5\ndevice=Mobile Device\n";
    open_menu();
    open_leaderboard(*this);
    await_action(*this);
    EXPECT_TRUE(sees("Ann") && sees("07:05") && sees("Mobile"));
    EXPECT_FALSE(sees("Mobile Device"));
    EXPECT_FALSE(files.exists("PMRHS.ini"));
    EXPECT_EQ(server.queries(kLeaderboardLog).size(), 1);
}

TEST_F(Online, ADownloadThatComesAfterItsWindowHasClosedLeavesNoFile) {
    server.bodies[kLeaderboardService] = "[Top1]\nname=Ann\n";
    open_menu();
    open_leaderboard(*this);
    ASSERT_TRUE(until_seen("Searching for data..."));
    web.silent = true;
    ASSERT_TRUE(until_seen(kFailure));
    click("Cancel");
    // The late reply now arrives with its window gone; it must be neither written nor logged.
    web.silent = false;
    frames(2);
    EXPECT_FALSE(files.exists("PMRHS.ini"));
    EXPECT_THAT(server.queries(kLeaderboardLog), ElementsAre());
}

TEST_F(Online, OnlyTheExactAnswerConfirmsAnUpload) {
    // One line break more than the accepted text is enough to make it a failure.
    server.bodies[kUploadService] = fmt::format("{}\n", kUploadAccepted);
    set_record(*this, 50, [](GlobalState& state) { state.settings.autoshare = true; });
    await_action(*this);
    ASSERT_TRUE(sees(kFailure));
    server.bodies[kUploadService] = kUploadAccepted;
    click("Retry");
    await_action(*this);
    EXPECT_TRUE(sees("been successfully shared."));
}

TEST_F(Online, OnlyAnAutoShareOfExactly1UploadsWithoutAsking) {
    // The rule is stricter than the On label: a stored 2 reads as On in the usage report, yet it
    // still asks here.
    for (const auto& [number, asks] : {std::pair{1.0, false}, {0.7, true}, {2.0, true}, {0.0, true}}) {
        set_record(*this, 50, [&](GlobalState& state) { state.settings.autoshare = OnOff::stored(number); });
        EXPECT_EQ(sees("Would you like to share it?"), asks) << number;
        EXPECT_EQ(sees("Checking connection..."), !asks) << number;
    }
}

/// Which of the menu's tracks plays.
std::optional<Holiday> menu_music(const FakeAudio& audio) {
    for (const Holiday holiday : {Holiday::None, Holiday::Summer, Holiday::Halloween}) {
        if (audio.is_playing(menu_track(holiday))) return holiday;
    }
    return std::nullopt;
}

TEST_F(Online, AVersionReplyTakesOverThePlainMenuTrackAndAnEndedHolidayGivesItBack) {
    server.announce("0.1", Holiday::Summer);
    open_menu();
    ASSERT_EQ(menu_music(audio), Holiday::Summer);
    struct Step {
        Holiday named;
        Holiday plays;
    };
    using enum Holiday;
    // The steps build on each other. A named holiday replaces the plain track but not another
    // holiday's, so Summer survives Halloween; None brings the plain track back, and then
    // Halloween can take over.
    for (const auto& [named, plays] :
         {Step{Halloween, Summer}, Step{None, None}, Step{Halloween, Halloween}, Step{Summer, Halloween}}) {
        server.announce("0.1", named);
        pass_an_update_check();
        EXPECT_EQ(menu_music(audio), plays) << "named " << index_of(named);
    }
}

TEST_F(Online, AHolidayFieldThatHoldsNoNumberSwitchesTheHolidayOff) {
    const auto version_file = [](std::string_view holiday) {
        return fmt::format("ver=0.1&web=https://example.com&url=https://example.com/get&msg=0&hol={}&who=1&",
                           holiday);
    };
    server.bodies[kVersionService] = version_file("summer");
    open_menu();
    // The two sources leave different values behind: Off here, Unset after a version check.
    EXPECT_EQ(global().eholiday, HolidayNews::Off) << "from the configuration";

    server.announce("0.1", Holiday::Summer);
    pass_an_update_check();
    ASSERT_EQ(menu_music(audio), Holiday::Summer);

    server.bodies[kVersionService] = version_file("");
    pass_an_update_check();
    EXPECT_EQ(menu_music(audio), Holiday::None);
    EXPECT_EQ(global().eholiday, HolidayNews::Unset) << "from a version check";
}

/// Online work that ends in a button.
struct HeldThroughTheWork {
    // Becomes part of the test's name, so it has to be unique and alphanumeric.
    const char* name;
    std::function<void(Online&)> start;  // from the machine on to the window
    std::string_view working;            // shown while it works
    std::string_view ended;              // shown once it has ended
    Box button;                          // shown then

    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const HeldThroughTheWork& held, std::ostream* out) { *out << held.name; }
};

/// From the main menu with the network gone, so that the action fails.
std::function<void(Online&)> offline(void (*open)(Driver&)) {
    return [open](Online& test) {
        test.open_menu();
        // Cut only after the menu is open, so that the action itself meets the lost network and
        // not the start.
        test.web.connected = false;
        open(test);
    };
}

// Both suites below run over this table. The text in working has to be on screen before the one in
// ended, and the button's box is the place where the press waits for it.
const HeldThroughTheWork kHeldThroughTheWork[] = {
    {"UpdateWindowSkip", offline(check_updates), "Checking connection...", kFailure, kStandardDialog.second},
    {"LeaderboardCancel", offline(open_leaderboard), "Checking connection...", kFailure,
     kOnlineDialog.second},
    {"LeaderboardAccept",
     [](Online& test) {
         test.server.bodies[kLeaderboardService] = "[Top1]\nname=Ann\n";
         test.open_menu();
         open_leaderboard(test);
     },
     "Downloading data...", "Rank", kTableDialog.first},
    {"WrongCodeAccept",
     [](Online& test) {
         test.server.bodies[kRedeemService] = "Error-2";
         test.open_menu();
         open_redeem_tab(test);
         submit_code(test, kCode);
     },
     "Searching for data...",
     "Wrong Code",
     {810, 750, 1110, 830}},
    {"VoteCancel", offline(open_vote), "Checking connection...", kFailure, kOnlineDialog.second},
    {"VoteRefusedCancel",
     [](Online& test) {
         test.enter_vote([](GlobalState& state) { state.progress.money = 10; });
         // Replaced after the counts have come in, so only the purchase is refused.
         test.server.bodies[kVoteService] = "Error-4";
         support(test, 1);
         buy_votes(test, 1);
     },
     "Downloading data...", kFailure, kOnlineDialog.second},
    {"VoteReceiptAccept",
     [](Online& test) {
         test.enter_vote([](GlobalState& state) { state.progress.money = 10; });
         support(test, 1);
         buy_votes(test, 1);
     },
     "Checking connection...", "made successfully.", kSmallDialog.single},
    {"RecordShareCancel",
     [](Online& test) {
         test.web.connected = false;
         set_record(test, 50, [](GlobalState& state) { state.settings.autoshare = true; });
     },
     "Checking connection...", kFailure, kWideDialog.second},
    {"RecordSharedAccept",
     [](Online& test) {
         test.server.bodies[kUploadService] = kUploadAccepted;
         set_record(test, 50, [](GlobalState& state) { state.settings.autoshare = true; });
     },
     "Uploading data...", "been successfully shared.", kWideDialog.single},
};

struct PressHeld : Online, testing::WithParamInterface<HeldThroughTheWork> {};

TEST_P(PressHeld, ThroughTheWorkSelectsNothingThatItsEndShows) {
    const HeldThroughTheWork& host = GetParam();
    host.start(*this);
    ASSERT_TRUE(until_seen(host.working));
    // Presses the place where the button will appear, and holds.
    press(host.button.centre());
    ASSERT_TRUE(until_seen(host.ended, 800));
    frames(2);
    audio.played.clear();
    release();
    // Time for a fade, so a selection by the release would have replaced the window by now.
    frames(30);
    EXPECT_TRUE(sees(host.ended));
    EXPECT_EQ(heard(Sound::menu_sel) + heard(Sound::menu_back), 0);

    // The button was there, and a press that begins over it is its own.
    click(host.button.centre());
    EXPECT_EQ(heard(Sound::menu_sel) + heard(Sound::menu_back), 1);
    frames(30);
    EXPECT_FALSE(sees(host.ended));
}

INSTANTIATE_TEST_SUITE_P(Hosts, PressHeld, testing::ValuesIn(kHeldThroughTheWork),
                         [](const auto& held) { return held.param.name; });

/// Whether the button shows the hover's silver.
bool lights_up(const FakeCanvas& canvas, const Box& button) {
    // Silver alone is not enough: the shape must also have width 0, which leaves out silver lines.
    return std::ranges::any_of(canvas.shapes_at(button), [](const FakeCanvas::DrawnShape& shape) {
        return shape.paint.colour == kSilver && shape.width == 0;
    });
}

/// Online work that ends in a button, seen by the frame that first shows the end.
struct EndOfTheWork {
    // Runs three times on the same game, so it must set up everything it needs.
    std::function<void(Online&)> start;  // from the machine on to the window
    std::string_view working;            // shown while it works
    // A condition and not a text, since some work ends with its texts going away.
    std::function<bool()> ended;
    Box button;                      // shown then
    // May run frames itself, so it is asked once, after the release.
    std::function<bool()> selected;  // once the button has been released and its work done
};

/// With the pointer resting on the button, the frame that first shows the end lights it up and ticks; a
/// press that begins in that frame selects the button, and one that begins a frame earlier does not.
void expect_the_end_to_take_the_pointer_at_once(Online& test, const EndOfTheWork& work) {
    work.start(test);
    ASSERT_TRUE(test.until_seen(work.working));
    test.input.touches[0].at = work.button.centre();
    int end = 0;  // frames after the first one that shows the work
    do {
        ASSERT_LT(++end, 800);
        // Cleared before each frame, so after the loop one tick means that it came in the very
        // frame that shows the end.
        test.audio.played.clear();
        test.frames();
    } while (!work.ended());
    EXPECT_EQ(test.heard(Sound::menu_cansel), 1);
    EXPECT_TRUE(lights_up(test.look(), work.button));

    // Repeats the work twice, with the press one frame early and then on time. With end = 100, the
    // first run passes 98 frames, presses in the 99th and needs one more; the second passes 99 and
    // presses in the 100th.
    for (const int pressed : {end - 1, end}) {
        test.web.connected = true;  // as the machine was at first
        work.start(test);
        ASSERT_TRUE(test.until_seen(work.working));
        test.frames(pressed - 1);
        ASSERT_FALSE(work.ended()) << "the work takes as long again";
        test.press(work.button.centre());
        test.frames(end - pressed);
        ASSERT_TRUE(work.ended());
        test.release();
        EXPECT_EQ(work.selected(), pressed == end) << "pressed " << end - pressed << " frames before the end";
    }
}

struct FirstFrameOfTheEnd : Online, testing::WithParamInterface<HeldThroughTheWork> {};

TEST_P(FirstFrameOfTheEnd, TakesTheHoverAndAPressThatBeginsThereButNotOneHeldFromTheWork) {
    const HeldThroughTheWork& host = GetParam();
    expect_the_end_to_take_the_pointer_at_once(
        *this, {host.start, host.working, [&] { return sees(host.ended); }, host.button,
                [&] {
                    // A press that is taken fades the window out; 30 frames are enough for it to
                    // be gone.
                    frames(30);
                    return !sees(host.ended);
                }});
}

TEST_F(Online, TheCountsLeaveTheVoteScreenThePointerOfTheFrameThatShowsThem) {
    server.bodies[kVoteService] = "[Girls]\ngirl1=2\n";
    const auto start = [](Online& test) {
        // With no money Support would report missing funds and Buy would not show.
        test.open_menu([](GlobalState& state) { state.progress.money = 10; });
        open_vote(test);
    };
    // Two texts can show during the work, so the end is the first frame with neither.
    const auto counted = [&] { return !sees("Downloading data...") && !sees("Verifying..."); };
    const Box first_support = Box::around({197.5, 840}, 137.5, 30);
    expect_the_end_to_take_the_pointer_at_once(
        *this, {start, "Downloading data...", counted, first_support, [&] { return sees("Buy"); }});
}

// Shares the case names with PressHeld; the suite's name keeps the two sets apart.
INSTANTIATE_TEST_SUITE_P(Hosts, FirstFrameOfTheEnd, testing::ValuesIn(kHeldThroughTheWork),
                         [](const auto& held) { return held.param.name; });

}  // namespace
}  // namespace pockmire
