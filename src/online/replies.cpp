/*
 * Turns the server's replies into plain values, from two formats. The version file and the redeem
 * reply are fields known by place, so their readers must take the fields in the exact order of the
 * format, also those without a use; the leaderboard and the votes are looked up by section and
 * key. Numbers are clamped before they become integers, and a missing piece becomes a default or
 * nothing.
 */
#include "online/replies.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "online/positional_field_text.hpp"
#include "online/services.hpp"
#include "platform/link.hpp"
#include "platform/utf8.hpp"

namespace pockmire {
namespace {

constexpr int kJastro = 6;  // the skin that came after Quarn, though it stands before him

bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// A number as the server writes one: digits, perhaps a point and more digits, and no zero in front of a
/// whole part of more than one digit. So "0.10" is one, and "04", the end of "<p>404&", is not.
std::optional<double> plain_decimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const bool fraction = point == std::string_view::npos || is_digits(text.substr(point + 1));
    // Without a point, `whole` is the entire text. "0" and "0.07" pass, while "1.", ".5" and "-1"
    // do not.
    if (!is_digits(whole) || (whole.size() > 1 && whole.front() == '0') || !fraction) return std::nullopt;
    return parse_number(text);
}

int as_switch(double number) {
    // The clamp comes before the cast, because a double beyond int's range has no defined
    // conversion: 5e12 becomes 1000, and 2.9 becomes 2.
    constexpr double kBeyondAnySwitch = 1000;
    return static_cast<int>(std::clamp(number, -kBeyondAnySwitch, kBeyondAnySwitch));
}

std::optional<int> next_switch(PositionalFieldText& fields) {
    const auto number = fields.next_number();
    if (!number) return std::nullopt;
    return as_switch(*number);
}

/// Only 1 and 2 name a holiday, so a field that holds no number switches it off as 0 does.
std::optional<int> next_holiday(PositionalFieldText& fields) {
    const auto value = fields.next();
    if (!value) return std::nullopt;
    return as_switch(parse_number(*value).value_or(0));
}

std::string next_link(PositionalFieldText& fields, std::string_view default_page) {
    // The field is used up even when its address is unusable, so the next reader still starts at
    // its own field.
    const std::string_view link = fields.next().value_or("");
    return is_web_address(link) ? std::string(link) : std::string(kWebsite).append(default_page);
}

bool is_jastro(const Item* item) {
    return item->kind == ItemKind::Skin && item->index == kJastro;
}

/// Other players wrote these texts: each stays one short line.
std::string cell(const Ini& file, std::string_view place, std::string_view key) {
    constexpr std::size_t kLongest = 40;
    std::string text = first_characters(file.text(place, key).value_or("None"), kLongest);
    std::replace(text.begin(), text.end(), '#', ' ');
    return text;
}

}  // namespace

Amount whole_amount(std::optional<double> number) {
    return static_cast<Amount>(std::clamp(number.value_or(0), 0.0, static_cast<double>(kMaxAmount)));
}

VersionFile read_version_file(std::string_view body) {
    PositionalFieldText fields(body);
    VersionFile file;
    file.new_ver = plain_decimal(fields.next().value_or(""));
    file.website = next_link(fields, "");
    file.ver_url = next_link(fields, kGamePage);
    file.ev1m = std::max(next_switch(fields).value_or(0), 0);
    file.eholiday = next_holiday(fields);
    file.ewhosnext = next_switch(fields);
    file.svoreevent = next_switch(fields);
    file.tvoreevent = next_switch(fields);
    return file;
}

std::vector<const Item*> redeem_layout(std::string_view redeem_ver) {
    // Versions are compared as text: as numbers 0.10 and 0.1 would be the same, but "0.1" has no
    // layout here.
    const bool older = redeem_ver == "0.07" || redeem_ver == "0.08" || redeem_ver == "0.09";
    if (!older && redeem_ver != "0.10") return {};

    std::vector<const Item*> layout;
    for (const Item& item : ItemCatalogue::all()) {
        if (!item.free()) layout.push_back(&item);
    }
    const auto jastro = std::find_if(layout.begin(), layout.end(), is_jastro);
    // This needs Jastro among the items that are not free, with another after him. It comes before
    // the erase below, which takes him out for the older versions and would leave the search
    // nothing to find.
    std::iter_swap(jastro, jastro + 1);
    if (older) {
        std::erase_if(
            layout, [](const Item* item) { return item->edition == Holiday::Halloween || is_jastro(item); });
    }
    return layout;
}

std::optional<RedeemReply> redeem_data(std::string_view body) {
    PositionalFieldText fields(body);
    const std::string_view redeem_ver = fields.next().value_or("");
    // A positive version that redeem_layout() does not know is still accepted: "0.11" brings its
    // amounts but no items.
    if (plain_decimal(redeem_ver).value_or(0) <= 0) return std::nullopt;

    RedeemReply reply;
    for (Amount& amount : reply.amounts) amount = whole_amount(fields.next_number());
    for (int field = 0; field < RedeemReply::kReservedCurrencies; ++field) fields.next();
    for (const Item* item : redeem_layout(redeem_ver)) {
        constexpr double kTolerance = 1e-9;
        // Each item uses up one field, granted or not, so the layout's order must match the
        // reply's. The item is granted when the field holds its own marker, within the tolerance;
        // a missing field counts as 0.
        if (std::abs(fields.next_number().value_or(0) - item->marker) < kTolerance)
            reply.items.push_back(item);
    }
    return reply;
}

LeaderboardFile read_leaderboard(std::string_view text) {
    const Ini file(text);
    LeaderboardFile rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string place = fmt::format("Top{}", row + 1);
        // Reading stops at the first gap: with Top1, Top2 and Top4 in the file, two rows are read
        // and the others keep "None" and 0.
        if (!file.has(place)) break;
        rows[row] = {.name = cell(file, place, "name"),
                     .score = whole_amount(file.number(place, "score")),
                     .minutes = whole_amount(file.number(place, "minutes")),
                     .seconds = whole_amount(file.number(place, "seconds")),
                     .device = cell(file, place, "device"),
                     .os = cell(file, place, "os")};
    }
    return rows;
}

std::optional<VoteCounts> read_vote_counts(std::string_view body) {
    const Ini file(body);
    if (!file.has("Girls")) return std::nullopt;
    VoteCounts counts{};
    for (std::size_t girl = 0; girl < counts.size(); ++girl) {
        // The keys run from girl1 to girl6; one without a number counts as 0 and does not spoil
        // the rest.
        counts[girl] = whole_amount(file.number("Girls", fmt::format("girl{}", girl + 1)));
    }
    return counts;
}

}  // namespace pockmire
