/*
 * Makes up the server's side of a conversation for the random player. fitting_reply() builds a
 * body in the form that the address calls for, though often with strange numbers, and odd_reply()
 * then passes it on, spoils it or puts something else in its place.
 */
#include "monkey/odd_server.hpp"

#include <fmt/format.h>

#include "gamedata/item_catalogue.hpp"

namespace pockmire {
namespace {

std::string number(Random& random) {
    // The values take in a fraction, one too large for 64 bits, one that is no number and an empty
    // field. As -1 is listed twice, it comes up in 2 of 12 picks.
    return random.choose(
        {"-1", "-1", "0", "1", "7", "2500", "-40", "0.5", "1e300", "nan", "99999999999999999999", ""});
}

std::string gift(Random& random) {
    std::string body = "ver=0.10&";
    for (int field = 0; field < 7; ++field) body += "num=" + number(random) + "&";
    for (const Item& item : ItemCatalogue::all()) {
        // An item not given still gets its field, with -1, so the number of fields stays the same
        // from gift to gift.
        if (!item.free()) body += fmt::format("itm={}&", random.chance(1, 9) ? item.marker : -1);
    }
    return body;
}

std::string fitting_reply(const std::string& url, Random& random) {
    const auto asks = [&](std::string_view part) { return url.find(part) != std::string::npos; };
    if (asks("updates_check")) {
        return fmt::format(
            "ver={}&web=https://example.com&url=https://example.com&msg={}&hol={}&wsn={}&sve=1&tve={}&",
            random.chance(1, 30) ? "0.2" : "0.1", random.choose({-1, -1, -1, 1, 2, 3}), random.below(3),
            random.choose({0, 1, 1}), random.choose({-1, 0, 1, 1, 1, 2}));
    }
    if (asks("redeem_check")) return gift(random);
    if (asks("whosnext")) return fmt::format("[Girls]\ngirl1={}\ngirl4={}\n", number(random), number(random));
    if (asks("highscore.ini"))
        return fmt::format("[Top1]\nname=Kovra\nscore={}\nminutes={}\ndevice=PC\n", number(random),
                           number(random));
    return R"({"Message":"Submitted Successfully."})";
}

}  // namespace

std::optional<std::string> odd_reply(const std::string& url, Random& random) {
    std::string body = fitting_reply(url, random);
    const auto somewhere = [&] {
        // Every fitting reply has some fixed text, so the body is never empty and the index runs
        // from 0 to its size less 1. A cut at that index always loses at least one character.
        return static_cast<std::size_t>(random.below(static_cast<int>(body.size())));
    };
    // Five of the sixteen draws spoil or replace the reply, and the other eleven send it as it is.
    switch (random.below(16)) {
        case 0: return std::nullopt;
        case 1: return "Error-2";
        case 2: return "<html>Not found &amp; gone</html>";
        case 3: return body.substr(0, somewhere());
        case 4: body[somewhere()] = static_cast<char>(random.below(256)); return body;
        default: return body;
    }
}

}  // namespace pockmire
