#pragma once

#include <optional>
#include <string>

#include "gamedata/kinds.hpp"
#include "ui/context.hpp"

namespace pockmire {

/// What a run used up.
struct RunUsage {
    int used_decoys = 0;
    int used_totems = 0;
    int used_timeskips = 0;
};

/// Votes for one candidate.
struct Ballot {
    int whosnextv = 0;  // the candidate, from 1; 0 only asks for the totals
    Amount winitemq = 0;
};

struct RedeemAttempt {
    std::string redeem_code;
    std::optional<std::string> accepted_reply;
};

/// The keys that only some reports carry.
struct ReportExtras {
    std::optional<Ballot> ballot;
    std::optional<RunUsage> run;
    std::optional<bool> gamepad;
    std::optional<RedeemAttempt> redeem;
};

/// Sends the usage report to a service: a snapshot of the player's progress, settings and device.
RequestId HTTP_log(const Context& context, std::string_view service, const ReportExtras& extras = {});

}  // namespace pockmire
