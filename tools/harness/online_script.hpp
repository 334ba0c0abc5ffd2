#pragma once

#include "harness/driver.hpp"

namespace pockmire {

/// Connects the fake web and answers each service with a set body. A service without one fails.
class CannedServer {
public:
    explicit CannedServer(FakeWeb& web);
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;

    /// By service. At first only the version file: the game's own version, with the vote open.
    std::map<std::string_view, std::string> bodies;

    void announce(std::string_view version, Holiday holiday = Holiday::None, bool vote = true);
    /// The queries that the service has been sent.
    [[nodiscard]] std::vector<std::string> queries(std::string_view service) const;

private:
    FakeWeb& web_;
};

// The ways to the online windows, in the driver's language. Each ends as the window opens.

// From the main menu.
void check_updates(Driver& driver);
void open_leaderboard(Driver& driver);
void open_vote(Driver& driver);
void open_redeem_tab(Driver& driver);

/// From the Redeem tab.
void submit_code(Driver& driver, std::string_view code);
/// From the vote screen, up to the confirmation.
void support(Driver& driver, int candidate);
/// From the confirmation.
void buy_votes(Driver& driver, int votes);
/// Plays a new game to the end of a record run.
void set_record(Driver& driver, int chests, const Driver::Setup& setup = {});

/// Lets enough frames pass for an online action whose replies come at once.
void await_action(Driver& driver);

}  // namespace pockmire
