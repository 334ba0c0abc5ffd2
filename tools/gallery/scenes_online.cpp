/*
 * Photographs the windows that depend on a server while they are busy, failed or answered. A scene
 * puts a CannedServer on the driver's web, sets what it replies, sets off the request and lets
 * frames pass until the window has changed. The reply has to be in place before the request goes
 * out, because a click already lets frames pass by itself.
 */
#include <fmt/format.h>

#include "harness/online_script.hpp"
#include "online/replies.hpp"
#include "online/services.hpp"
#include "scene.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

// Long enough for a request that has no reply set to give up.
constexpr int kUntilFailure = 700;

// Moves the pointer off the screen first, so that no button is lit in the pictures. That takes a
// frame of its own: settle(driver, 40) passes 41.
void settle(Driver& driver, int frames = 150) {
    driver.point({-1, -1});
    driver.frames(frames);
}

/// A gift of these chests and of the items that `given` picks.
std::string gift(int chests, const std::function<bool(const Item&)>& given) {
    // The reply has one itm field for each entry of redeem_layout, in that order, with -1 for what
    // isn't given. A gift of 250 chests and index 3 starts with cur=250 and has markers only where
    // an item's index is 3.
    std::string body = fmt::format("ver=0.10&cur={}&&&&&&&", chests);
    for (const Item* item : redeem_layout("0.10"))
        body += fmt::format("itm={}&", given(*item) ? item->marker : -1);
    return body;
}

const Scene kUpdate("online-update", [](Driver& driver, const Shoot& shoot) {
    CannedServer server(driver.web);
    driver.open_menu();
    // With no bodies the check goes unanswered: after 41 frames it is still busy, and 701 later it
    // has failed.
    server.bodies.clear();
    check_updates(driver);
    settle(driver, 40);
    shoot("online-update-busy");
    settle(driver, kUntilFailure);
    shoot("online-update-failed");
    for (const char* version : {"0.1", "0.2"}) {
        // The menu starts against 0.1 on both turns and the version to show is announced only
        // then, so 0.2 is first met by the check that is asked for.
        server.announce("0.1");
        driver.open_menu();
        server.announce(version);
        check_updates(driver);
        settle(driver);
        shoot(fmt::format("online-update-{}", version));
    }
});

const Scene kLeaderboard("online-leaderboard", [](Driver& driver, const Shoot& shoot) {
    struct Place {
        const char* name;
        Amount score;
        int minutes;
        int seconds;
        const char* device;
        const char* os;
    };
    // Names in the scripts of the players, and the longest cells that the server can send.
    constexpr Place kPlaces[] = {{"WWWWWWWWWWWWWWWWWW", 999999999, 125, 59, "Mobile Device", "Android"},
                                 {"ゆうしゃ", 9000, 18, 1, "PC Device", "Windows"},
                                 {"Peña", 4500, 7, 5, "Unknown Device", "Unknown"},
                                 {"Ünsal", 3000, 0, 9, "PC Device", "macOS"},
                                 {"Дима", 2250, 12, 4, "PC Device", "Linux"},
                                 {"김민준", 1800, 10, 5, "Mobile Device", "iOS"},
                                 {"Runner7", 1285, 6, 7, "PC", "Windows"},
                                 {"Runner8", 1125, 4, 8, "PC Device", "Windows"}};
    CannedServer server(driver.web);
    int number = 0;
    for (const auto& [name, score, minutes, seconds, device, os] : kPlaces) {
        // Sections are appended in the order of the table and numbered from 1, so the second row
        // becomes [Top2].
        server.bodies[kLeaderboardService] +=
            fmt::format("[Top{}]\nname={}\nscore={}\nminutes={}\nseconds={}\ndevice={}\nos={}\n", ++number,
                        name, score, minutes, seconds, device, os);
    }
    driver.open_menu();
    open_leaderboard(driver);
    settle(driver);
    shoot("online-leaderboard");
});

const Scene kRedeem("online-redeem", [](Driver& driver, const Shoot& shoot) {
    CannedServer server(driver.web);
    driver.open_menu();
    open_redeem_tab(driver);
    const std::pair<const char*, std::string> replies[] = {
        {"wrong", "Error-2"},
        {"mixed", gift(250, [](const Item& item) { return item.index == 3; })},
        {"holiday", gift(0, [](const Item& item) { return item.index >= 12 && item.index <= 14; })},
        {"empty", gift(0, [](const Item&) { return false; })}};
    for (const auto& [name, body] : replies) {
        server.bodies[kRedeemService] = body;
        submit_code(driver, "ABCDEFGHIJ0123456789");
        settle(driver);
        shoot(fmt::format("online-redeem-{}", name));
        // Closes the reply's window before the next code goes in. The click throws when the label
        // isn't drawn, so a reply that opened no such window stops the scene here.
        driver.click(kAccept.in(driver.lang));
    }
});

const Scene kVote("online-vote", [](Driver& driver, const Shoot& shoot) {
    CannedServer server(driver.web);
    server.bodies[kVoteService] = "[Girls]\ngirl1=40\ngirl2=12\ngirl3=95\ngirl4=3\ngirl6=51\n";
    driver.open_menu([](GlobalState& global) { global.progress.money = 1250; });
    open_vote(driver);
    // After 31 frames the list is still loading. The longer settle that follows brings the counts.
    settle(driver, 30);
    shoot("online-vote-busy");
    settle(driver);
    shoot("online-vote");
    support(driver, 3);
    shoot("online-vote-confirm");
    server.bodies[kVoteService] = "Error-4";
    buy_votes(driver, 2);
    settle(driver);
    shoot("online-vote-failed");
    // Announced before the retry is clicked, so that the retry runs into the newer version and
    // ends in the outdated window.
    server.announce("0.2", Holiday::Summer, false);
    driver.click(kRetry.in(driver.lang));
    settle(driver);
    shoot("online-vote-outdated");
    driver.click(kAccept.in(driver.lang));
    settle(driver, 1);
    shoot("online-vote-closed");
});

const Scene kShare("online-share", [](Driver& driver, const Shoot& shoot) {
    CannedServer server(driver.web);
    set_record(driver, 128, [](GlobalState& global) { global.settings.autoshare = true; });
    settle(driver, kUntilFailure);
    shoot("online-share-failed");
    // The record was set with no upload body in place, so the share failed. With one there, the
    // retry in the same window goes through.
    server.bodies[kUploadService] = kUploadAccepted;
    driver.click(kRetry.in(driver.lang));
    settle(driver);
    shoot("online-share-done");
});

}  // namespace
}  // namespace pockmire
