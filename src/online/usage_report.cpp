/*
 * Turns the game's state into one long query string and sends it to a service with a GET request.
 * HTTP_log() starts an empty UsageReport and hands it to the add_ functions, which append their
 * keys in place, so the order of the calls is the order of the keys. Optional extras have fixed
 * places in that order and leave no key behind when absent. Every value ends up in text(), which
 * does the escaping. The caller gets the request's id and no reply.
 */
#include "online/usage_report.hpp"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "online/services.hpp"

namespace pockmire {
namespace {

using Labels = std::span<const std::string_view>;

// The server knows selections by these labels, which differ from the catalogue's names and order.
constexpr std::string_view kMaps[] = {"Kingdom", "Kingdom", "Forest", "Yembi Room", "Grass", "Beach"};
// label() finds an entry by its position, so entries can't be sorted or removed. A new skin
// without a label at its own index would be reported as "Guard A".
constexpr std::string_view kSkins[] = {
    "Guard A", "Guard B",        "Guard C",        "Wistrel A",      "Wistrel B",        "Kovra A",
    "Quarn A", "Summer Guard A", "Summer Guard B", "Summer Guard C", "Summer Wistrel A", "Summer Quarn A"};
constexpr std::string_view kShoes[] = {"Elf A",         "Elf B",          "Elf C",         "Rhosa A",
                                       "Yembi A",       "Yembi B",        "Oressa A",      "ZEFA A",
                                       "Summer Elf A",  "Summer Rhosa A", "Summer ZEFA A", "Summer Oressa A",
                                       "Summer Yembi A"};
// Indexes 0 and 1 share a label, so the server can't tell them apart; kMaps does the same.
constexpr std::string_view kTravelers[] = {"Traveler A", "Traveler A", "Traveler B",
                                           "Traveler C", "Traveler D", "Summer Traveler A"};
constexpr std::string_view kDecoys[] = {"Normal Decoy", "Translucent Decoy", "Invulnerable Decoy"};
constexpr std::string_view kTotems[] = {"Normal Totem", "Stamina Totem", "Invulnerability Totem"};
// Shifted by one against PlatformCode: code 0 is "Windows" at index 1, and a code of -1 would be
// "Unknown".
constexpr std::string_view kSystems[] = {"Unknown", "Windows", "Android", "Linux", "macOS", "iOS"};
// English names in all three places, because the server reads them and not the player.
constexpr Text kLanguage{"English", "Spanish", "Japanese"};

// The characters that a URL may carry unescaped. Bytes of 128 and above fall outside these ranges
// whether char is signed or not, so every byte of a multibyte character gets escaped.
bool unreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

/// A query under construction. The server relies on the order of its keys.
class UsageReport {
public:
    void text(std::string_view key, std::string_view value) {
        // Only the first key goes without "&". Keys are appended unescaped, so they must consist
        // of unreserved characters.
        query_.append(query_.empty() ? "" : "&").append(key).append("=");
        for (const char c : value) {
            // Works on bytes: a space becomes %20 and "é" in UTF-8 becomes %C3%A9. Without the
            // cast, a signed char could be formatted as a negative number.
            query_ +=
                unreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    /// The server reads "00" for zero.
    void number(std::string_view key, std::int64_t value) {
        // Negative values become "00" as well. Others get no padding: 7 is sent as "7".
        text(key, value < 1 ? "00" : std::to_string(value));
    }
    // Rounds to the nearest whole percent: 0.456 gives 46, while 0.004 gives 0 and is sent as
    // "00".
    void percent(std::string_view key, double share) { number(key, std::lround(share * 100)); }
    void toggle(std::string_view key, bool on) { text(key, on ? "On" : "Off"); }
    /// A value beyond the table takes the first label.
    template <typename Value>
    void label(std::string_view key, Labels labels, Value value) {
        // Index 0 is the fallback, so a table must have at least one entry. With the 12 skins,
        // index 11 is the last that gets its own label.
        text(key, labels[index_of(value) < labels.size() ? index_of(value) : 0]);
    }

    [[nodiscard]] const std::string& query() const { return query_; }

private:
    // Already escaped and without the leading "?", which server_url() adds.
    std::string query_;
};

void add_ballot(UsageReport& report, const Ballot& ballot) {
    // A vote of 50 for candidate 2 sends 1, 2 and 50. With candidate 0 all three keys are "00",
    // even if winitemq holds an amount.
    const bool cast = ballot.whosnextv > 0;
    report.number("wsnv", cast ? 1 : 0);
    report.number("wsng", ballot.whosnextv);
    report.number("wsnq", cast ? ballot.winitemq : 0);
}

void add_player(UsageReport& report, const GlobalState& global) {
    report.text("name", global.settings.username);
    report.number("highscore", global.progress.m1hihgchests);
    report.number("minutes", global.progress.m1hightmin);
    report.number("seconds", global.progress.m1hightsec);
    report.text("version", "00");
    report.text("versionb", "10");
}

std::string_view device_label(const GlobalState& global) {
    // Must come first: the line below knows only two kinds and would put an unknown platform in
    // one of them.
    if (global.mobilever == PlatformCode::Unknown) return "Unknown Device";
    return global.mobile() ? "Mobile Device" : "PC Device";
}

void add_machine(UsageReport& report, const Context& context) {
    const PixelSize display = context.platform.window.display_size();
    const SystemInfo system = context.platform.system.info();
    report.text("device", device_label(context.global));
    // Sent as text, so a width of 0 would read "0" and not the "00" that number() sends.
    report.text("display_width", std::to_string(display.width));
    report.text("display_height", std::to_string(display.height));
    report.label("device_os", kSystems, static_cast<int>(context.global.mobilever) + 1);
    report.text("os_lang", system.language);
    report.text("os_region", system.region);
    report.number("os_version", system.version);
}

void add_selections(UsageReport& report, const Progress& progress, const std::optional<RunUsage>& run) {
    report.label("map", kMaps, progress.map);
    report.label("skin", kSkins, progress.chara);
    report.label("shoe", kShoes, progress.shoe);
    report.label("traveler", kTravelers, progress.traveler);
    // Without a run these keys are missing, which the server can tell from a run that used nothing
    // and sends "00".
    if (run) {
        report.number("udecoys", run->used_decoys);
        report.number("utotems", run->used_totems);
        report.number("utimeskips", run->used_timeskips);
    }
    report.label("playerdecoy", kDecoys, progress.player_decoy);
    report.label("playertotem", kTotems, progress.player_totem);
}

void add_belongings(UsageReport& report, const Progress& progress) {
    report.number("decoys", progress.decoys);
    report.number("trdecoys", progress.trdecoys);
    report.number("indecoys", progress.indecoys);
    report.number("totems", progress.totems);
    report.number("sttotems", progress.sttotems);
    report.number("intotems", progress.intotems);
    report.number("timeskip", progress.timeskip);
    // Some keys differ from their fields, as here and for "stam". A field can be renamed, but its
    // key has to stay.
    report.number("chests", progress.money);
    report.number("summerballs", progress.evsummermoney);
    report.number("pumpkins", progress.evhalloweenmoney);
    report.number("vel", progress.stvel);
    report.number("stam", progress.maxstam);
    report.number("carriage", progress.carriage);
    report.number("fortune", progress.fortune);
    report.number("recovery", progress.recovery);
}

void add_settings(UsageReport& report, const Settings& settings) {
    report.percent("mvol", settings.mvol);
    report.percent("svol", settings.svol);
    report.percent("vvol", settings.vvol);
    // A number that an edited save file left between 0 and 1 is reported as off.
    report.toggle("checkupdate", settings.checkupdate.number() >= 1);
    report.toggle("autoshare", settings.autoshare.number() >= 1);
    report.toggle("shake", settings.screenshake.number() >= 1);
    report.text("lang", kLanguage.in(settings.lang));
    report.text("screen", settings.sfullscreen ? "Full" : "Small");
}

void add_attempt(UsageReport& report, const RedeemAttempt& attempt) {
    std::string content = attempt.accepted_reply.value_or("Error");
    // text() would send "&" as %26, which decodes to "&" again. Replacing it first means that
    // "a&b" still reads "a_b" after decoding.
    std::replace(content.begin(), content.end(), '&', '_');
    report.text("redeem_code", attempt.redeem_code);
    report.text("redeem_code_s", attempt.accepted_reply ? "True" : "False");
    report.text("redeem_code_c", content);
}

}  // namespace

RequestId HTTP_log(const Context& context, std::string_view service, const ReportExtras& extras) {
    constexpr std::int64_t kOneSecond = 1'000'000;
    const GlobalState& global = context.global;
    const std::int64_t apptime = context.platform.system.microseconds();

    UsageReport report;
    // The ballot's keys go before the player's name, and those of a redeem attempt after
    // everything else.
    if (extras.ballot) add_ballot(report, *extras.ballot);
    add_player(report, global);
    add_machine(report, context);
    add_selections(report, global.progress, extras.run);
    add_belongings(report, global.progress);
    add_settings(report, global.settings);
    // A gamepad value of false still sends "Off"; only an empty optional leaves the key out.
    if (extras.gamepad) report.toggle("gamepad", *extras.gamepad);
    report.number("tdeaths", global.progress.total_deaths);
    // Microseconds, with less than a second counted as zero: 999,999 is sent as "00", but
    // 1,500,000 in full.
    report.number("apptime", apptime < kOneSecond ? 0 : apptime);
    if (extras.redeem) add_attempt(report, *extras.redeem);
    return context.platform.web.get(server_url(service, report.query()));
}

}  // namespace pockmire
