#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/item_catalogue.hpp"

namespace pockmire {

// The readers of what the server sends. Each takes any bytes, and changes nothing.

/// The current version and the configuration. A field that is missing or unusable is nothing, but for
/// the holiday.
struct VersionFile {
    std::optional<double> new_ver;
    std::string website;          // the built-in addresses stand in for these two
    std::string ver_url;          // the download page
    int ev1m = 0;                 // the event message to show; 0 for none
    std::optional<int> eholiday;  // 0 when the field holds no number
    std::optional<int> ewhosnext;
    std::optional<int> svoreevent;  // 1 when the next field applies
    std::optional<int> tvoreevent;  // the state of trick or treat
};

VersionFile read_version_file(std::string_view body);

/// What an accepted gift code brings.
struct RedeemReply {
    static constexpr int kReservedCurrencies = 4;  // fields between the amounts and the items

    std::array<Amount, 3> amounts{};  // by CurrencyKind
    std::vector<const Item*> items;   // in the order in which they are granted
};

/// The item of each item field in a reply of that format version; empty for an unknown version.
std::vector<const Item*> redeem_layout(std::string_view redeem_ver);
/// Nothing when the code was not accepted.
std::optional<RedeemReply> redeem_data(std::string_view body);

struct LeaderboardRow {
    std::string name = "None";
    Amount score = 0;
    Amount minutes = 0;
    Amount seconds = 0;
    std::string device = "None";
    std::string os = "None";
};
using LeaderboardFile = std::array<LeaderboardRow, 10>;

LeaderboardFile read_leaderboard(std::string_view text);

inline constexpr int kCandidates = 6;
using VoteCounts = std::array<Amount, kCandidates>;

/// Nothing for a body without the totals: an error, which confirms no vote.
std::optional<VoteCounts> read_vote_counts(std::string_view body);

/// The whole part of a number, from 0 to kMaxAmount; 0 for nothing.
Amount whole_amount(std::optional<double> number);

}  // namespace pockmire
