/*
 * Scripts a driver through the windows that use the online services, and supplies the fake server
 * behind them. CannedServer hooks a handler into the fake web that picks a reply body by address,
 * and queries() reads the web's own request log. The free functions follow on from each other:
 * open_redeem_tab() comes before submit_code(), and open_vote() before support() and buy_votes().
 */
#include "harness/online_script.hpp"

#include <fmt/format.h>

#include "harness/run_script.hpp"
#include "menu/main_menu.hpp"
#include "menu/play_setup_layout.hpp"
#include "online/services.hpp"
#include "ui/dialog.hpp"

namespace pockmire {
namespace {

void follow(Driver& driver, const Text& label) {
    constexpr int kFadeFrames = 30;
    driver.click(label.in(driver.lang));
    driver.frames(kFadeFrames);
}

}  // namespace

CannedServer::CannedServer(FakeWeb& web) : web_(web) {
    announce("0.1");
    web.connected = true;
    // The handler holds this and reads bodies at each request, so a reply can be changed at any
    // time, but the object must outlive the web's last request.
    web.server = [this](const std::string& url) -> std::optional<std::string> {
        for (const auto& [service, body] : bodies) {
            if (url.starts_with(server_url(service))) return body;
        }
        return std::nullopt;
    };
}

void CannedServer::announce(std::string_view version, Holiday holiday, bool vote) {
    // This replaces the earlier version file. {:d} writes the vote as 1 or 0.
    bodies[kVersionService] =
        fmt::format("ver={}&web=https://example.com&url=https://example.com/get&msg=0&hol={}&who={:d}&",
                    version, index_of(holiday), vote);
}

std::vector<std::string> CannedServer::queries(std::string_view service) const {
    // With the "?" in the prefix, a request without a query is left out. Matches keep the order in
    // which they were sent.
    const std::string start = server_url(service) + "?";
    std::vector<std::string> found;
    for (const std::string& url : web_.requests) {
        if (url.starts_with(start)) found.push_back(url.substr(start.size()));
    }
    return found;
}

void check_updates(Driver& driver) {
    follow(driver, {"Check Updates", "Actualizar", "更新を確認する"});
}

void open_leaderboard(Driver& driver) {
    driver.click(kMainPlay.box.centre());
    driver.frames(30);
    driver.click(kSetupLeaderboard.box.centre());
}

void open_vote(Driver& driver) {
    driver.click(Vec2{1700, 370});
}

void open_redeem_tab(Driver& driver) {
    driver.click(Vec2{830, 720});
    follow(driver, {"Redeem", "Canjear", "コード"});
}

void submit_code(Driver& driver, std::string_view code) {
    // The field is found by its placeholder, which must therefore still be showing.
    driver.click(
        Text{"Enter code here...", "Ingresa el código aquí...", "ここにコードを入力してください..."}.in(
            driver.lang));
    driver.frames();
    driver.enter_text(code);
    driver.click(Text{"Submit", "Enviar", "提出する"}.in(driver.lang));
}

void support(Driver& driver, int candidate) {
    // Candidates count from 1: the third is clicked at 200 + 305 * 2 = 810.
    driver.click(Vec2{200.0 + 305 * (candidate - 1), 840});
}

void buy_votes(Driver& driver, int votes) {
    // The count starts from the one vote already chosen, so 3 votes take two clicks on the arrow.
    for (int vote = 1; vote < votes; ++vote) driver.click(kMoreArrow.box.centre());
    driver.click(kSmallDialog.first.centre());
}

void set_record(Driver& driver, int chests, const Driver::Setup& setup) {
    start_landed(driver, setup);
    // The score is written after the landing and before the crush, so the run ends with it.
    run_of(driver).score.pointchest = chests;
    get_crushed(driver);
    await(driver, DeathPhase::Share);
    driver.frames();
}

void await_action(Driver& driver) {
    driver.frames(150);
}

}  // namespace pockmire
