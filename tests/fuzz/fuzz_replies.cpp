// Any bytes as each of the server's replies: nothing crashes, and whatever is read is fit for use.

#include <cmath>
#include <cstdlib>

#include "online/replies.hpp"
#include "online/rewards.hpp"
#include "platform/link.hpp"

namespace pockmire {
namespace {

// Aborts rather than asserts, so the check also works in a build with NDEBUG, and the fuzzer takes
// the abort as a crash.
void require(bool holds) {
    if (!holds) std::abort();
}

void require_amount(Amount amount) {
    require(amount >= 0 && amount <= kMaxAmount);
}

void check_version_file(std::string_view body) {
    const VersionFile file = read_version_file(body);
    require(is_web_address(file.website) && is_web_address(file.ver_url));
    // A missing version passes as 0; one that is there must be neither infinite nor NaN.
    require(std::isfinite(file.new_ver.value_or(0)) && file.ev1m >= 0);
}

void check_gift(std::string_view body) {
    const auto gift = redeem_data(body);
    if (!gift) return;
    // Starts one below the cap, so a gift of more than 1 shows whether the sum is held at
    // kMaxAmount.
    Progress progress{.money = kMaxAmount - 1};
    require(redeem_items(*gift, progress).size() <= kMostRewards);
    require(progress.money >= kMaxAmount - 1);
    for (const Amount balance : {progress.money, progress.evsummermoney, progress.evhalloweenmoney})
        require_amount(balance);
}

void check_tables(std::string_view body) {
    for (const LeaderboardRow& row : read_leaderboard(body)) {
        for (const Amount number : {row.score, row.minutes, row.seconds}) require_amount(number);
        require((row.name + row.device + row.os).find_first_of("#\n") == std::string::npos);
    }
    // value_or returns a value of its own, which the loop keeps alive after the optional is gone.
    for (const Amount count : read_vote_counts(body).value_or(VoteCounts{})) require_amount(count);
}

}  // namespace
}  // namespace pockmire

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes have no terminating zero and there may be none at all, so the readers get the
    // length with them.
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    pockmire::check_version_file(body);
    pockmire::check_gift(body);
    pockmire::check_tables(body);
    return 0;
}
