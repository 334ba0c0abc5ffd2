/*
 * Turns each query into a text reply, keeping its lasting state in files in one folder and none in
 * memory. Queries are checked first, and a bad one gets an error text before any file is changed.
 * Uploads, votes and redeemed codes read a whole file, change it and write it back, while logs are
 * only appended to. Nothing here locks, so the caller must let one request in at a time.
 */
#include "server/stand_in.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "gamedata/name_rule.hpp"
#include "online/replies.hpp"
#include "online/services.hpp"

namespace pockmire {
namespace {

constexpr std::string_view kVersionFile = "version.ini";
constexpr std::string_view kCodesFile = "gift_codes.ini";
constexpr std::string_view kRedeemedFile = "redeemed.ini";
constexpr std::string_view kScoresFile = "highscore.ini";
constexpr std::string_view kVotesFile = "votes.ini";

constexpr std::string_view kDefaultVersion = R"([Version]
; The newest version of the game. An older game is told to update.
ver=0.1
; The message in the main menu: 0 none, 1 the leaderboard event, 2 the vote.
ev1m=0
; The holiday: 0 none, 1 summer, 2 halloween.
eholiday=0
; The vote: 0 off, 1 on.
ewhosnext=1
; Trick or treat: svoreevent 0 hides it; else tvoreevent 0 shows "Coming Soon" and 1 opens it.
svoreevent=1
tvoreevent=1
; The website and the download page; this server's own pages unless they are given here.
;website=https://example.com
;ver_url=https://example.com/games/pockmire/
)";

constexpr std::string_view kDefaultCodes =
    R"(; One section a code, named by its 20 letters and digits. A code works once and gives at most five things.
; Keys: chests, summer_coins, halloween_coins, and items, as in: items=sb_skin_guardb sb_stage_forest
[WELCOMETOPOCKMIRE001]
chests=100
)";

constexpr const char* kBadRequest = "Error-1";
constexpr const char* kUnknownCode = "Error-2";
constexpr const char* kUsedCode = "Error-3";
constexpr const char* kNotStored = "Error-4";

constexpr std::size_t kCodeLength = 20;

// A missing key and an empty value look the same to the caller.
std::string text_of(const StandIn::Query& query, const std::string& key) {
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

/// Nothing unless the value is a whole number from 0 to kMaxAmount.
std::optional<Amount> amount_of(const StandIn::Query& query, const std::string& key) {
    const std::string text = text_of(query, key);
    const char* const end = text.data() + text.size();
    Amount amount = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, amount);
    // from_chars stops at the first character that doesn't fit, so "12x" is caught by stop and ""
    // by error. It does accept a minus sign, hence the test for negative amounts.
    if (error != std::errc{} || stop != end || amount < 0 || amount > kMaxAmount) return std::nullopt;
    return amount;
}

std::string field(std::string_view label, std::string value) {
    // An '&' ends a field, so one inside the value would split it: "a&b" under "web" becomes
    // "web=ab&".
    std::erase(value, '&');
    return fmt::format("{:_<3}={}&", label, value);
}

std::string now() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time(nullptr)));
}

/// More chests rank higher, and of equal runs the faster one.
bool ranks_above(const LeaderboardRow& a, const LeaderboardRow& b) {
    // The scores are swapped between the sides to sort downwards while the times sort upwards: 50
    // chests in 2:10 rank above 50 in 2:30, and 60 in any time above both. Equal runs rank above
    // neither way, as sorting requires.
    return std::tie(b.score, a.minutes, a.seconds) < std::tie(a.score, b.minutes, b.seconds);
}

std::optional<LeaderboardRow> uploaded_run(const StandIn::Query& query) {
    constexpr std::size_t kLongestText = 32;
    const auto score = amount_of(query, "highscore");
    const auto minutes = amount_of(query, "minutes");
    const auto seconds = amount_of(query, "seconds");
    const std::string name = text_of(query, "name");
    const std::string device = text_of(query, "device");
    const std::string os = text_of(query, "device_os");
    // The name is refused, not repaired, if the filter would change it. Device and system may be
    // empty and are only limited in length.
    if (!score || !minutes || !seconds || name.empty() || name != letters_and_digits(name, kLongestText) ||
        device.size() > kLongestText || os.size() > kLongestText) {
        return std::nullopt;
    }
    return LeaderboardRow{name, *score, *minutes, *seconds, device, os};
}

std::string place_name(std::size_t row) {
    return fmt::format("Top{}", row + 1);
}

std::string leaderboard_text(std::span<const LeaderboardRow> runs) {
    Ini file;
    // Expects runs in ranked order, since those beyond the table's size are dropped.
    for (std::size_t row = 0; row < std::min(runs.size(), LeaderboardFile{}.size()); ++row) {
        const std::string place = place_name(row);
        file.set(place, "name", runs[row].name);
        file.set(place, "score", std::to_string(runs[row].score));
        file.set(place, "minutes", std::to_string(runs[row].minutes));
        file.set(place, "seconds", std::to_string(runs[row].seconds));
        file.set(place, "device", runs[row].device);
        file.set(place, "os", runs[row].os);
    }
    return file.to_text();
}

// Labels repeat, so a field's meaning lies in its position and absent gifts must still be sent as
// -1. The default code gives "ver=0.10&cur=100&cur=-1&cur=-1&", then the reserved currencies and
// one "itm" for each item of the layout.
std::string gift_text(const Ini& codes, const std::string& code) {
    constexpr const char* kFormat = "0.10";
    constexpr const char* kNothing = "-1";
    std::string text = field("ver", kFormat);
    for (const char* key : {"chests", "summer_coins", "halloween_coins"}) {
        text += field("cur", codes.text(code, key).value_or(kNothing));
    }
    for (int reserved = 0; reserved < RedeemReply::kReservedCurrencies; ++reserved)
        text += field("cur", kNothing);

    std::istringstream list(codes.text(code, "items").value_or(""));
    // Splits at white space; the {} is the end-of-stream iterator. A name that matches no item in
    // the layout is ignored.
    const std::vector<std::string> flags{std::istream_iterator<std::string>(list), {}};
    for (const Item* item : redeem_layout(kFormat)) {
        const bool given = std::find(flags.begin(), flags.end(), item->flag) != flags.end();
        text += field("itm", given ? std::to_string(item->marker) : kNothing);
    }
    return text;
}

}  // namespace

StandIn::StandIn(const std::filesystem::path& folder) : folder_(folder), files_(folder) {
    std::filesystem::create_directories(folder);
    for (const auto& [file, text] : {std::pair{kVersionFile, kDefaultVersion}, {kCodesFile, kDefaultCodes}}) {
        // Existing files are left as they are, so edits survive a restart.
        if (!files_.exists(file) && !files_.write(file, text)) {
            throw std::runtime_error("can't write " + (folder / file).string());
        }
    }
}

std::string StandIn::version_file(const Query& query, const std::string& own_address) const {
    if (text_of(query, "checkupdate") != kVersionFileName) return kBadRequest;
    const Ini file = read(kVersionFile);
    const auto entry = [&](std::string_view label, std::string_view key, const std::string& missing) {
        return field(label, file.text("Version", key).value_or(missing));
    };
    // These fallbacks serve a key deleted from the file and differ from the default file: without
    // ewhosnext the vote is off.
    return entry("ver", "ver", "-1") + entry("web", "website", own_address) +
           entry("url", "ver_url", own_address + std::string(kGamePage)) + entry("msg", "ev1m", "0") +
           entry("hol", "eholiday", "0") + entry("who", "ewhosnext", "0") + entry("svo", "svoreevent", "0") +
           entry("tvo", "tvoreevent", "0");
}

std::string StandIn::leaderboard() const {
    return files_.read(kScoresFile).value_or("");
}

std::string StandIn::upload(const Query& query) {
    const auto run = uploaded_run(query);
    if (!run) return kBadRequest;

    const std::string stored = leaderboard();
    const Ini places(stored);
    std::vector<LeaderboardRow> runs;
    for (const LeaderboardRow& row : read_leaderboard(stored)) {
        // Keeps only places the file really has. With Top1 and Top2 stored, runs.size() stays at
        // 2, so each later row is checked against the absent Top3 and skipped.
        if (places.has(place_name(runs.size()))) runs.push_back(row);
    }
    const auto own =
        std::find_if(runs.begin(), runs.end(), [&](const auto& row) { return row.name == run->name; });
    // Each name holds one place with its best run; a worse or equal upload changes nothing but is
    // still accepted.
    if (own == runs.end()) {
        runs.push_back(*run);
    } else if (ranks_above(*run, *own)) {
        *own = *run;
    }
    // Stable, so a newcomer with an equal run lands behind those already there.
    std::stable_sort(runs.begin(), runs.end(), ranks_above);
    return std::string(files_.write(kScoresFile, leaderboard_text(runs)) ? kUploadAccepted : kNotStored);
}

std::string StandIn::vote(const Query& query) {
    // A missing or malformed wsnv becomes -1 and is refused, while 0 just asks for the counts.
    const Amount cast = amount_of(query, "wsnv").value_or(-1);
    const Amount candidate = amount_of(query, "wsng").value_or(0);
    const Amount votes = amount_of(query, "wsnq").value_or(0);
    const bool valid_vote = cast == 1 && candidate >= 1 && candidate <= kCandidates && votes >= 1;
    if (cast != 0 && !valid_vote) return kBadRequest;

    VoteCounts counts = read_vote_counts(files_.read(kVotesFile).value_or("")).value_or(VoteCounts{});
    // The range check above keeps the index within the candidates, numbered from 1. The total
    // stops at kMaxAmount.
    if (valid_vote) counts.at(candidate - 1) = std::min(counts.at(candidate - 1) + votes, kMaxAmount);
    std::string text = "[Girls]\n";
    for (std::size_t girl = 0; girl < counts.size(); ++girl)
        text += fmt::format("girl{}={}\n", girl + 1, counts[girl]);
    return !valid_vote || files_.write(kVotesFile, text) ? text : kNotStored;
}

std::string StandIn::redeem(const Query& query) {
    const std::string asked = text_of(query, "rcode");
    // The min is needed because substr throws when its start lies past the end of a short text.
    const std::string code = asked.substr(std::min(kCodePrefix.size(), asked.size()), kCodeLength);
    // Rebuilding the request from the filtered code checks prefix, suffix and characters in one
    // comparison.
    if (asked != fmt::format("{}{}{}", kCodePrefix, letters_and_digits(code, kCodeLength), kCodeSuffix)) {
        return kBadRequest;
    }
    const Ini codes = read(kCodesFile);
    Ini redeemed = read(kRedeemedFile);
    if (!codes.has(code)) return kUnknownCode;
    if (redeemed.has("Redeemed", code)) return kUsedCode;
    redeemed.set("Redeemed", code, now());
    // The code is marked as used before the gift is given, so a failed write gives nothing and
    // can't leave a code that pays twice.
    return files_.write(kRedeemedFile, redeemed.to_text()) ? gift_text(codes, code) : kNotStored;
}

std::string StandIn::log(std::string_view file, const Query& query) {
    if (!query.contains("name")) return kBadRequest;
    std::ofstream out(folder_ / file, std::ios::app);
    out << now();
    for (const auto& [key, value] : query) {
        std::string pair = fmt::format("{}={}", key, value);
        // Dropping tabs and line breaks keeps a report on one line with its fields apart. The
        // unsigned type matters: as negative chars, the bytes of UTF-8 letters would count as
        // below ' ' and be erased.
        std::erase_if(pair, [](unsigned char c) { return c < ' ' || c == 0x7f; });
        out << '\t' << pair;
    }
    // Flushed before the test, so that a failed write shows in the stream's state, as a failed
    // open does.
    out << '\n' << std::flush;
    return out ? "OK" : kNotStored;
}

}  // namespace pockmire
